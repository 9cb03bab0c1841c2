#include "verification.h"

#include "fichierlexique.h"
#include "normalisation.h"

#include <QFile>

ResultatVerification VerifierMot(const QString &dossierCommun, const QString &saisie)
{
    ResultatVerification resultat;
    resultat.mot = Majusculer(NettoyerSaisie(saisie));
    // Un « ? » ne se cherche pas : le mot ne peut pas être au lexique, et l'on dit pourquoi.
    resultat.refus = RefusDuMot(saisie);
    if (!resultat.refus.isEmpty())
        return resultat;
    QFile lexique;
    if (!OuvrirLexique(lexique, dossierCommun, resultat.raison))
        return resultat;
    const QByteArrayView cherche(resultat.mot);
    const ErreurLecture erreur =
        LireBloc(lexique, std::int32_t(resultat.mot.size()), [&](QByteArrayView mot) {
            resultat.trouve = mot == cherche;
            return !resultat.trouve;
        });
    if (erreur.existe()) {
        resultat.trouve = false;
        resultat.raison = QStringLiteral("Le lexique est mal formé. %1").arg(erreur.texte());
    }
    return resultat;
}
