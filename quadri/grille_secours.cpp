// La fenêtre de la grille : la grille de secours, gardée à intervalles tant qu'elle n'est pas enregistrée, et
// proposée de nouveau au lancement qui suit un arrêt brutal (panne, programme tué, session fermée).
#include "grille.h"

#include "dialogues.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace {
// Trente secondes au plus de travail perdu ; les essais raccourcissent l'attente.
int IntervalleDeSecours()
{
    bool lu = false;
    const int ms = qEnvironmentVariableIntValue("QUADRI_INTERVALLE_SECOURS_MS", &lu);
    return lu && ms > 0 ? ms : 30000;
}
} // namespace

void TForm1::DemarrerSecours()
{
    auto *minuterie = new QTimer(this);
    minuterie->setInterval(IntervalleDeSecours());
    connect(minuterie, &QTimer::timeout, this, &TForm1::EcrireSecours);
    minuterie->start();
}

void TForm1::EcrireSecours()
{
    // La définition en train de s'écrire est gardée aussi, sans rien changer à l'écriture ni à l'historique.
    if (const QString erreur = session_.garderSecours(QDateTime::currentDateTime()); !erreur.isEmpty())
        dialogues_.rapporterErreur(session_.cheminSecours(), erreur);
}

void TForm1::EffacerSecours()
{
    session_.effacerSecours();
}

void TForm1::ProposerLesGrillesDeSecours()
{
    std::vector<GrilleDeSecours> laissees = GrillesLaissees();
    // Le dossier qui n'accepte pas d'écriture est dit ici : les écritures de la session n'en reparlent pas.
    const QString avis = AvisDuDossierFerme(laissees);
    if (!avis.isEmpty()) {
        session_.secoursDejaSignale();
        dialogues_.rapporterErreur(DossierDeSecours(), avis);
    }
    for (GrilleDeSecours &g : laissees) {
        if (!g.illisible.isEmpty()) {
            const QString nom = QFileInfo(g.chemin).fileName();
            const QString ou =
                Oter(g) ? QStringLiteral("Elle est gardée à part, sous le nom « %1.illisible ».").arg(nom)
                        : QStringLiteral("Elle reste où elle est, sous le nom « %1 ».").arg(nom);
            dialogues_.rapporterErreur(
                g.chemin,
                QStringLiteral("Une grille de secours ne se relit pas : %1\n%2").arg(g.illisible, ou));
            continue;
        }
        const QLocale francais(QLocale::French);
        const QString quoi =
            g.nomDocument.isEmpty()
                ? QStringLiteral("Une grille jamais enregistrée")
                : QStringLiteral("La grille « %1 » (dans %2)")
                      .arg(QFileInfo(g.nomDocument).fileName(),
                           QDir::toNativeSeparators(QFileInfo(g.nomDocument).absolutePath()));
        const QString texte =
            QStringLiteral(
                "Quadri s'est arrêté sans avoir été fermé. %1 avait des modifications non "
                "enregistrées, gardées le %2 à %3.\n\nLa récupérer ? « Abandonner » la perd pour de bon.")
                .arg(quoi, francais.toString(g.heure.toLocalTime().date(), QStringLiteral("d MMMM yyyy")),
                     francais.toString(g.heure.toLocalTime().time(), QStringLiteral("HH:mm:ss")));
        if (!dialogues_.choisir(QStringLiteral("Récupération"), texte, QStringLiteral("Récupérer"),
                                QStringLiteral("Abandonner"), true)) {
            Oter(g);
            continue;
        }
        // Une seule grille à la fois : les autres attendent le lancement suivant.
        if (grille_.existe())
            AbandonnerGrille();
        // Elle n'est enregistrée nulle part tant qu'on ne l'enregistre pas.
        ConstruireDocument(g.document, g.nomDocument, false);
        if (grille_.nomDocument().isEmpty())
            setWindowTitle(QStringLiteral("Grille"));
        else
            NommerLaFenetre();
        // La grille est désormais gardée par ce quadri-ci ; l'ancienne grille de secours ne part qu'une fois
        // la nouvelle entièrement écrite.
        session_.reprendreSecours(g);
        EcrireSecours();
        return;
    }
}
