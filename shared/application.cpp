#include "application.h"

#include "dialogues.h"
#include "erreurs.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

bool ChargerTraductionFrancaise()
{
    // Le programme parle français quelle que soit la langue du système : les textes de Qt aussi.
    static QTranslator traduction;
    if (!traduction.isEmpty())
        return true;
    if (!traduction.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}

Application::Application(int &argc, char **argv, Dialogues &dialogues)
    : QApplication(argc, argv)
    , dialogues_(dialogues)
{
    // Les fenêtres sont dessinées pour une police de 9 points : les libellés tiennent ainsi à leur place.
    setFont(QFont(QStringLiteral("Arial"), 9));
    ChargerTraductionFrancaise();
}

bool Application::notify(QObject *destinataire, QEvent *evenement)
{
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const ErreurFichier &e) {
        dialogues_.rapporterErreur(e.fichier(), e.raison());
    } catch (const std::bad_alloc &) {
        dialogues_.erreur(QStringLiteral("Mémoire insuffisante pour terminer l'opération."));
    } catch (const std::exception &e) {
        dialogues_.erreur(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
