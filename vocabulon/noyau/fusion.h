#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// Les lignes en attente, telles que la liste de vocabulon les montre.
// Une dernière ligne vide (le retour à la ligne final) ne compte pas.
std::vector<QByteArray> LignesEnAttente(const QString &texte);

// Vide quand chaque ligne a bien un nombre décimal puis une tabulation ; sinon la première fautive,
// nommée par son numéro.
QString VerifierLignes(const std::vector<QByteArray> &lignes);

// Les lignes dans l'ordre du lexique, chacune une fois : tri par nombre (les plus grands d'abord),
// puis par mot dans chaque groupe de même nombre, par deux tris rapides successifs.
void trier(std::vector<QByteArray> &tablo);

// « --- jj/mm/aaaa, hh:mm --- » avec les séparateurs de date et d'heure du système.
QByteArray EnteteDuJournal(const QDateTime &moment);

struct ResultatFusion {
    QString erreur;                   // vide si la fusion a eu lieu en entier
    std::vector<QByteArray> ajoutees; // les lignes qui n'étaient pas dans le lexique
};

// Fusionne les lignes triées dans le lexique du dossier commun, en un seul passage, et ajoute au journal
// le bloc daté des lignes vraiment nouvelles. Le nouveau lexique est écrit à part ; le journal reçoit son
// bloc ; puis un seul renommage met le lexique en place. Au moindre échec, lexique et journal restent
// tels qu'ils étaient.
ResultatFusion Fusionner(const QString &dossierCommun, const std::vector<QByteArray> &triees,
                         const QByteArray &entete);

// Les en-têtes du journal, dans l'ordre des fusions.
bool EntetesDuJournal(const QString &dossierCommun, QStringList &entetes, QString &erreur);

// Les lignes de tous les blocs qui portent cet en-tête, dans l'ordre du journal.
bool LignesDuBloc(const QString &dossierCommun, const QByteArray &entete, std::vector<QByteArray> &lignes,
                  QString &erreur);

struct ResultatRetour {
    QString erreur;  // le lexique n'a pas pu être récrit : rien n'a changé
    QString message; // « MotsCroisés.log non renommé » ou « MotsCroisés.tmp non supprimé »
};

// Retire du lexique, en un seul passage dans l'ordre du lexique, les lignes données, puis retire du journal
// tous les blocs de cet en-tête. Le lexique d'abord : arrêté entre les deux, le journal garde un bloc dont
// les mots sont déjà partis, ce qu'un nouveau retour répare sans rien perdre.
ResultatRetour Revenir(const QString &dossierCommun, const std::vector<QByteArray> &lignes,
                       const QByteArray &entete);
