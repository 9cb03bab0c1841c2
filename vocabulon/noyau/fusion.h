#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class VerrouEcriture;

// Les lignes en attente, telles que la liste de vocabulon les montre.
// Une dernière ligne vide (le retour à la ligne final) ne compte pas.
std::vector<QByteArray> LignesEnAttente(const QString &texte);

// Vide quand chaque ligne est une ligne du lexique : sa longueur en décimal sans signe ni zéro de tête, une
// tabulation, puis exactement autant de capitales A à Z ; sinon la première fautive, nommée par son numéro.
QString VerifierLignes(const std::vector<QByteArray> &lignes);

// Les lignes dans l'ordre du lexique, chacune une fois : tri par nombre (les plus grands d'abord),
// puis par mot dans chaque groupe de même nombre, par deux tris rapides successifs. Sur « fils » fils
// (0 : selon la taille et les cœurs), des lignes toutes bien formées se trient d'un trait, au même résultat.
void trier(std::vector<QByteArray> &tablo, int fils = 0);

// « --- jj/mm/aaaa, hh:mm --- » avec les séparateurs de date et d'heure du système.
QByteArray EnteteDuJournal(const QDateTime &moment);

struct ResultatFusion {
    QString erreur;                   // vide si la fusion a eu lieu en entier
    std::vector<QByteArray> ajoutees; // les lignes qui n'étaient pas dans le lexique
};

// Fusionne les lignes triées dans le lexique du dossier du verrou, qui doit être tenu, en un seul passage,
// et ajoute au journal le bloc daté des lignes vraiment nouvelles. Les lignes sont vérifiées d'abord, le
// lexique à mesure qu'il est lu ; le nouveau lexique est écrit à part ; le journal reçoit son bloc ; puis un
// seul renommage met le lexique en place. Au moindre échec, lexique et journal restent tels qu'ils étaient.
ResultatFusion Fusionner(const VerrouEcriture &verrou, const std::vector<QByteArray> &triees,
                         const QByteArray &entete);

// Les en-têtes du journal, dans l'ordre des fusions.
bool EntetesDuJournal(const QString &dossierCommun, QStringList &entetes, QString &erreur);

// Les lignes de tous les blocs qui portent cet en-tête, dans l'ordre du journal.
bool LignesDuBloc(const QString &dossierCommun, const QByteArray &entete, std::vector<QByteArray> &lignes,
                  QString &erreur);

struct ResultatRetour {
    QString erreur;      // le lexique n'a pas pu être récrit : rien n'a changé
    QString message;     // « MotsCroisés.log non renommé » ou « MotsCroisés.tmp non supprimé »
    qint64 retirees = 0; // les lignes parties du lexique
};

// Retire du lexique, en un seul passage, les lignes données et celles de tous les blocs de cet en-tête,
// dans n'importe quel ordre, puis retire ces blocs du journal ; le verrou doit être tenu. Le lexique
// d'abord : arrêté entre les deux, le journal garde un bloc dont les mots sont déjà partis, ce qu'un nouveau
// retour répare sans rien perdre.
ResultatRetour Revenir(const VerrouEcriture &verrou, const std::vector<QByteArray> &lignes,
                       const QByteArray &entete);

// Ce que le retour a retiré, pour l'utilisateur.
QString BilanRetour(qint64 retirees);
