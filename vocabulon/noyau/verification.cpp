#include "verification.h"

#include "fichierlexique.h"
#include "normalisation.h"
#include "recherchetriee.h"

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
    const ReponseRecherche reponse = ChercherDansLeLexique(lexique, resultat.mot);
    resultat.trouve = reponse.trouve;
    resultat.desordre = reponse.desordre;
    if (reponse.erreur.existe())
        resultat.raison = QStringLiteral("Le lexique est mal formé. %1").arg(reponse.erreur.texte());
    return resultat;
}
