#include "fusion.h"

#include "fichierlexique.h"
#include "lignelexique.h"

#include <QFile>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

std::vector<QByteArray> LignesEnAttente(const QString &texte)
{
    std::vector<QByteArray> lignes;
    if (texte.isEmpty())
        return lignes;
    const QStringList morceaux = texte.split(QLatin1Char('\n'));
    const qsizetype n = morceaux.size() - (morceaux.last().isEmpty() ? 1 : 0);
    lignes.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        QString ligne = morceaux.at(i);
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        lignes.push_back(ligne.toUtf8());
    }
    return lignes;
}

QString VerifierLignes(const std::vector<QByteArray> &lignes)
{
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        std::int32_t nombre = 0;
        if (!lignes[i].contains('\t') || !IsolerNum(lignes[i], nombre))
            return QStringLiteral(
                       "Ligne %1 de la liste : « %2 » n'a pas de longueur suivie d'une tabulation.")
                .arg(i + 1)
                .arg(ApercuLigne(lignes[i]));
    }
    return {};
}

namespace {
std::int32_t N(const QByteArray &ligne)
{
    std::int32_t n = 0;
    IsolerNum(ligne, n);
    return n;
}

QByteArrayView W(const QByteArray &ligne)
{
    return IsolerMot(ligne);
}

// Le tri rapide par partition autour de l'élément du milieu. « avant(a, b) » : la clé a passe avant b.
// La clé est relue dans la ligne à chaque comparaison.
template <class Cle, class Avant>
void TriRapide(std::vector<QByteArray> &tablo, qsizetype l, qsizetype r, Cle cle, Avant avant)
{
    qsizetype i = l, j = r;
    const auto x = cle(tablo[std::size_t((l + r) / 2)]);
    do {
        while (avant(cle(tablo[std::size_t(i)]), x))
            ++i;
        while (avant(x, cle(tablo[std::size_t(j)])))
            --j;
        if (i <= j) {
            std::swap(tablo[std::size_t(i)], tablo[std::size_t(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (l < j)
        TriRapide(tablo, l, j, cle, avant);
    if (i < r)
        TriRapide(tablo, i, r, cle, avant);
}

// Par nombre, les plus grands d'abord.
void quicksortNum(std::vector<QByteArray> &tablo, qsizetype l, qsizetype r)
{
    TriRapide(tablo, l, r, N, [](std::int32_t a, std::int32_t b) { return a > b; });
}

// Par mot, dans l'ordre des octets ; le pivot est copié, la ligne qui le porte pouvant changer de place.
void quicksortMot(std::vector<QByteArray> &tablo, qsizetype l, qsizetype r)
{
    TriRapide(
        tablo, l, r, [](const QByteArray &ligne) { return W(ligne).toByteArray(); },
        [](const QByteArray &a, const QByteArray &b) { return a < b; });
}

QChar Separateur(const QString &format, QChar parDefaut)
{
    // Le premier signe qui sépare deux champs ; un format sans séparateur (« d MMM yyyy ») garde celui
    // d'usage.
    for (const QChar c : format)
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return parDefaut;
}

bool SurLeDisque(QFile &fichier)
{
#ifdef Q_OS_UNIX
    return fichier.flush() && ::fsync(fichier.handle()) == 0;
#else
    return fichier.flush();
#endif
}

QString Impossible(const QString &quoi, const QFile &fichier)
{
    return QStringLiteral("%1 « %2 » : %3").arg(quoi, fichier.fileName(), fichier.errorString());
}

} // namespace

void trier(std::vector<QByteArray> &tablo)
{
    const qsizetype dernier = qsizetype(tablo.size()) - 1;
    if (dernier >= 1)
        quicksortNum(tablo, 0, dernier);
    for (qsizetype deb = 0; deb <= dernier;) {
        qsizetype fin = deb;
        while (fin < dernier && N(tablo[std::size_t(fin + 1)]) == N(tablo[std::size_t(deb)]))
            ++fin;
        if (fin > deb)
            quicksortMot(tablo, deb, fin);
        deb = fin + 1;
    }
    tablo.erase(std::unique(tablo.begin(), tablo.end()), tablo.end());
}

QByteArray EnteteDuJournal(const QDateTime &moment)
{
    const QLocale systeme = QLocale::system();
    const QChar date = Separateur(systeme.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QChar heure = Separateur(systeme.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    const QString texte = moment.toString(QStringLiteral("dd'%1'MM'%1'yyyy, HH'%2'mm").arg(date, heure));
    return QByteArray("--- ") + texte.toUtf8() + QByteArray(" ---");
}

ResultatFusion Fusionner(const QString &dossierCommun, const std::vector<QByteArray> &triees,
                         const QByteArray &entete)
{
    ResultatFusion resultat;
    QFile ancien;
    QString raison;
    if (!OuvrirLexique(ancien, dossierCommun, raison)) {
        resultat.erreur = raison;
        return resultat;
    }
    QString erreurLecture;
    // Un seul passage : chaque ligne du lexique est lue une fois et recopiée à sa place.
    const auto ecrireLexique = [&](QIODevice &nouveau) {
        LecteurLignes lecteur(ancien);
        TamponSortie tampon(nouveau);
        // Chaque ligne n'est décomposée qu'une fois : son nombre et son mot servent à toutes ses
        // comparaisons.
        struct Decomposee {
            std::int32_t nombre = 0;
            QByteArrayView mot;
        };
        std::vector<Decomposee> attente;
        attente.reserve(triees.size());
        for (const QByteArray &l : triees) {
            Decomposee d;
            IsolerNum(l, d.nombre);
            d.mot = IsolerMot(l);
            attente.push_back(d);
        }
        const auto comparer = [](const Decomposee &a, const Decomposee &b) {
            if (a.nombre != b.nombre)
                return a.nombre > b.nombre ? -1 : 1;
            return a.mot < b.mot ? -1 : (b.mot < a.mot ? 1 : 0);
        };
        std::size_t act = 0;
        QByteArrayView ligneOri;
        Decomposee ori;
        const auto lireOri = [&] {
            if (!lecteur.suivante(ligneOri))
                return false;
            if (!LireLongueur(ligneOri, ori.nombre))
                throw ErreurLigneLexique(ligneOri);
            ori.mot = IsolerMot(ligneOri);
            return true;
        };
        try {
            bool resteOri = lireOri();
            while (resteOri || act < triees.size()) {
                const int ordre = !resteOri ? 1 : act >= triees.size() ? -1 : comparer(ori, attente[act]);
                if (ordre <= 0) {
                    if (ordre == 0)
                        ++act; // déjà dans le lexique : ni réécrite, ni notée
                    tampon.ligne(ligneOri);
                    resteOri = lireOri();
                } else {
                    tampon.ligne(triees[act]);
                    resultat.ajoutees.push_back(triees[act]);
                    ++act;
                }
            }
        } catch (const ErreurLigneLexique &e) {
            erreurLecture = QStringLiteral("Le lexique est mal formé, ligne %1 : %2")
                                .arg(lecteur.numero())
                                .arg(QString::fromStdString(e.what()));
            return false;
        }
        if (lecteur.erreur().existe()) {
            erreurLecture = QStringLiteral("Le lexique n'a pas pu être lu. %1").arg(lecteur.erreur().texte());
            return false;
        }
        return tampon.terminer();
    };

    // Le journal reçoit le bloc avant que le lexique change : arrêté entre les deux, le journal annonce des
    // mots que le lexique n'a pas encore, mais tout mot ajouté au lexique reste noté, donc retirable.
    QFile journal(CheminJournal(dossierCommun));
    qint64 tailleAvant = -1;
    const auto ecrireJournal = [&](QString &erreur) {
        if (!journal.open(QIODevice::WriteOnly | QIODevice::Append)) {
            erreur = Impossible(QStringLiteral("Ouverture impossible du journal"), journal);
            return false;
        }
        tailleAvant = journal.size();
        TamponSortie bloc(journal, 1 << 16);
        bloc.ligne(entete);
        for (const QByteArray &l : resultat.ajoutees)
            bloc.ligne(l);
        if (!bloc.terminer() || !SurLeDisque(journal)) {
            erreur = QStringLiteral("Écriture impossible dans le journal « %1 » : %2")
                         .arg(journal.fileName(), RaisonEcriture(journal));
            journal.resize(tailleAvant);
            journal.close();
            return false;
        }
        journal.close();
        return true;
    };

    resultat.erreur = RemplacerFichier(CheminLexique(dossierCommun), CheminTemporaire(dossierCommun),
                                       ecrireLexique, ecrireJournal);
    if (!erreurLecture.isEmpty())
        resultat.erreur = erreurLecture;
    if (!resultat.erreur.isEmpty()) {
        // Le lexique n'a pas changé : le bloc, s'il a été écrit, s'en va aussi.
        if (tailleAvant >= 0 && journal.open(QIODevice::ReadWrite))
            journal.resize(tailleAvant);
        resultat.ajoutees.clear();
    }
    return resultat;
}

namespace {
bool EstEntete(QByteArrayView ligne)
{
    return ligne.startsWith("---");
}

// Parcourt le journal ligne à ligne.
template <class Traiter>
bool ParcourirJournal(const QString &dossierCommun, QString &erreur, Traiter &&traiter)
{
    QFile journal(CheminJournal(dossierCommun));
    if (!journal.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        erreur = Impossible(QStringLiteral("Lecture impossible du journal"), journal);
        return false;
    }
    LecteurLignes lecteur(journal);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne))
        traiter(ligne);
    if (lecteur.erreur().existe()) {
        erreur = lecteur.erreur().texte();
        return false;
    }
    return true;
}
} // namespace

bool EntetesDuJournal(const QString &dossierCommun, QStringList &entetes, QString &erreur)
{
    entetes.clear();
    return ParcourirJournal(dossierCommun, erreur, [&](QByteArrayView ligne) {
        if (EstEntete(ligne))
            entetes << QString::fromUtf8(ligne);
    });
}

bool LignesDuBloc(const QString &dossierCommun, const QByteArray &entete, std::vector<QByteArray> &lignes,
                  QString &erreur)
{
    lignes.clear();
    bool dedans = false;
    return ParcourirJournal(dossierCommun, erreur, [&](QByteArrayView ligne) {
        if (EstEntete(ligne))
            dedans = ligne == entete;
        else if (dedans)
            lignes.push_back(ligne.toByteArray());
    });
}

ResultatRetour Revenir(const QString &dossierCommun, const std::vector<QByteArray> &lignes,
                       const QByteArray &entete)
{
    ResultatRetour resultat;
    QFile ancien;
    if (!OuvrirLexique(ancien, dossierCommun, resultat.erreur))
        return resultat;
    // Un seul passage : la première ligne à retirer là où on la rencontre, puis la suivante plus loin.
    resultat.erreur = RemplacerFichier(CheminLexique(dossierCommun), CheminTemporaire(dossierCommun),
                                       [&](QIODevice &nouveau) {
                                           LecteurLignes lecteur(ancien);
                                           TamponSortie tampon(nouveau);
                                           std::size_t act = 0;
                                           QByteArrayView ligne;
                                           while (lecteur.suivante(ligne)) {
                                               if (act < lignes.size() && ligne == lignes[act])
                                                   ++act;
                                               else
                                                   tampon.ligne(ligne);
                                           }
                                           return tampon.terminer() && !lecteur.erreur().existe();
                                       });
    ancien.close();
    if (!resultat.erreur.isEmpty())
        return resultat;

    // Puis le journal, récrit sans les blocs de cet en-tête ; ce qui précède le premier en-tête tombe.
    QFile vieux(CheminJournal(dossierCommun));
    if (!vieux.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        resultat.message = QStringLiteral("MotsCroisés.log non renommé");
        return resultat;
    }
    const QString raison = RemplacerFichier(CheminJournal(dossierCommun), CheminTemporaire(dossierCommun),
                                            [&](QIODevice &nouveau) {
                                                LecteurLignes lecteur(vieux);
                                                TamponSortie tampon(nouveau);
                                                bool retire = true;
                                                QByteArrayView ligne;
                                                while (lecteur.suivante(ligne)) {
                                                    if (EstEntete(ligne))
                                                        retire = ligne == entete;
                                                    if (!retire)
                                                        tampon.ligne(ligne);
                                                }
                                                return tampon.terminer() && !lecteur.erreur().existe();
                                            });
    vieux.close();
    if (!raison.isEmpty())
        resultat.message = QFile::exists(CheminTemporaire(dossierCommun))
                               ? QStringLiteral("MotsCroisés.tmp non supprimé")
                               : QStringLiteral("MotsCroisés.log non renommé");
    return resultat;
}
