/*
 * Looks a word up by bisection first and falls back on sequential reading when that cannot settle
 * it. Out-of-order lines lead to a full scan, an unreadable line or failed read to a scan of the
 * word's length block. Both fallbacks rewind the file themselves, so its current position doesn't
 * matter.
 */
#include "recherchetriee.h"

#include "lignelexique.h"

#include <QFile>

ReponseRecherche ChercherDansLeBloc(QFile &lexique, QByteArrayView mot)
{
    ReponseRecherche reponse;
    lexique.seek(0);
    reponse.erreur = LireBloc(lexique, std::int32_t(mot.size()), [&](QByteArrayView lu) {
        reponse.trouve = lu == mot;
        return !reponse.trouve;
    });
    // An error outranks a match: the two are not reported together.
    if (reponse.erreur.existe())
        reponse.trouve = false;
    return reponse;
}

ReponseRecherche ChercherEnLisantTout(QFile &lexique, QByteArrayView mot)
{
    ReponseRecherche reponse;
    lexique.seek(0);
    LecteurLignes lecteur(lexique);
    QByteArrayView ligne;
    const std::int32_t longueur = std::int32_t(mot.size());
    while (!reponse.trouve && lecteur.suivante(ligne)) {
        std::int32_t nombre = 0;
        if (!LireLongueur(ligne, nombre)) {
            reponse.erreur = NombreIllisible(lecteur.numero(), ligne);
            return reponse;
        }
        // The written length must agree too: for ABC, a line giving 4 before the tab is refused.
        reponse.trouve = nombre == longueur && IsolerMot(ligne) == mot;
    }
    if (!reponse.trouve)
        reponse.erreur = lecteur.erreur();
    return reponse;
}

ReponseRecherche ChercherDansLeLexique(QFile &lexique, QByteArrayView mot)
{
    LexiqueTrie projete(lexique.handle(), lexique.size());
    std::int64_t place = 0;
    ReponseRecherche reponse;
    switch (projete.situer(std::int32_t(mot.size()), std::string_view(mot.data(), size_t(mot.size())), place,
                           reponse.trouve)) {
    case LexiqueTrie::Etat::Trie:
    case LexiqueTrie::Etat::AVerifier: return reponse;
    case LexiqueTrie::Etat::Illisible: return ChercherDansLeBloc(lexique, mot);
    case LexiqueTrie::Etat::Desordre: break;
    }
    reponse = ChercherEnLisantTout(lexique, mot);
    // Set after the scan, whose result replaces the whole struct.
    reponse.desordre = true;
    return reponse;
}
