#include "fusion.h"

#include "dossierpartage.h"
#include "fichierlexique.h"
#include "lignelexique.h"
#include "triparallele.h"

#include <QFile>
#include <QLocale>
#include <cerrno>
#include <string_view>
#include <unordered_set>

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
        if (LigneBienFormee(lignes[i], false, nombre))
            continue;
        const QString debut =
            QStringLiteral("Ligne %1 de la liste : « %2 » ").arg(i + 1).arg(ApercuLigne(lignes[i]));
        if (!lignes[i].contains('\t') || !IsolerNum(lignes[i], nombre))
            return debut + QStringLiteral("n'a pas de longueur suivie d'une tabulation.");
        // Une ligne de travers dans le lexique commun gênerait chacun de ses lecteurs.
        return debut + QStringLiteral("n'est pas une ligne du lexique : sa longueur en chiffres, sans signe "
                                      "ni zéro en tête, une tabulation, puis autant de capitales A à Z, "
                                      "sans rien d'autre.");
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

// Le verrou d'écriture n'est pas tenu : une erreur de programmation, dite plutôt que de risquer le lexique.
QString SansVerrou()
{
    return QStringLiteral("Le lexique ne peut être modifié que verrou tenu.");
}

// Des lignes toutes bien formées : deux lignes de même nombre et de même mot sont les mêmes octets, l'ordre
// du lexique les range donc d'une seule façon, que le tri soit partagé entre fils ou non. Faux, sans rien
// toucher, dès qu'une ligne ne l'est pas : les deux tris rapides en décident alors.
bool TrierLignesBienFormees(std::vector<QByteArray> &tablo, int fils)
{
    struct Cle {
        LigneDecomposee ligne;
        std::size_t rang = 0;
    };
    std::vector<Cle> cles(tablo.size());
    for (std::size_t i = 0; i < tablo.size(); ++i) {
        if (!DecomposerLigne(tablo[i], true, cles[i].ligne))
            return false;
        cles[i].rang = i;
    }
    TrierEnParallele(
        cles, [](const Cle &a, const Cle &b) { return ComparerDecomposees(a.ligne, b.ligne) < 0; }, fils);
    std::vector<QByteArray> triees;
    triees.reserve(tablo.size());
    for (std::size_t i = 0; i < cles.size(); ++i)
        if (i == 0 || ComparerDecomposees(cles[i - 1].ligne, cles[i].ligne) != 0)
            triees.push_back(std::move(tablo[cles[i].rang]));
    tablo = std::move(triees);
    return true;
}
} // namespace

void trier(std::vector<QByteArray> &tablo, int fils)
{
    if (fils <= 0)
        fils = FilsPourTrier(tablo.size());
    if (fils > 1 && TrierLignesBienFormees(tablo, fils))
        return;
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

namespace {
QString RecopierLeJournal(const QString &dossierCommun)
{
    QFile vieux;
    QString raison;
    if (!OuvrirEnLecture(vieux, CheminJournal(dossierCommun), raison))
        return QStringLiteral("Lecture impossible du journal : %1").arg(raison);
    // Octet pour octet : le journal reste tel qu'il était, seuls son propriétaire et ses droits changent.
    return RemplacerFichier(
        CheminJournal(dossierCommun), CheminTemporaire(dossierCommun),
        [&](QIODevice &copie) {
            QByteArray morceau(1 << 16, Qt::Uninitialized);
            qint64 lus = 0;
            while ((lus = vieux.read(morceau.data(), morceau.size())) > 0)
                if (copie.write(morceau.constData(), lus) != lus)
                    return false;
            return lus == 0;
        },
        {}, true);
}
} // namespace

ResultatFusion Fusionner(const VerrouEcriture &verrou, const std::vector<QByteArray> &triees,
                         const QByteArray &entete)
{
    ResultatFusion resultat;
    if (!verrou.tenu()) {
        resultat.erreur = SansVerrou();
        return resultat;
    }
    const QString &dossierCommun = verrou.dossier();
    // Rien n'entre dans le lexique commun qui gênerait ses lecteurs : tout est vérifié avant d'écrire.
    // Chaque ligne n'est décomposée qu'une fois : son nombre et son mot servent à toutes ses comparaisons.
    resultat.erreur = VerifierLignes(triees);
    std::vector<LigneDecomposee> attente(triees.size());
    for (std::size_t i = 0; resultat.erreur.isEmpty() && i < triees.size(); ++i) {
        DecomposerLigne(triees[i], false, attente[i]);
        if (i > 0 && ComparerDecomposees(attente[i - 1], attente[i]) >= 0)
            resultat.erreur =
                QStringLiteral("Ligne %1 de la liste : les lignes ne sont pas triées.").arg(i + 1);
    }
    if (!resultat.erreur.isEmpty())
        return resultat;
    // Un journal laissé en 0644 par un autre membre du groupe se recopie d'abord : le renommage ne demande
    // que le droit d'écrire dans le dossier, et la copie est au groupe.
    if (EcritureRefusee(CheminJournal(dossierCommun))) {
        resultat.erreur = RecopierLeJournal(dossierCommun);
        if (!resultat.erreur.isEmpty())
            return resultat;
    }
    QFile ancien;
    if (!OuvrirLexique(ancien, dossierCommun, resultat.erreur))
        return resultat;
    QString erreurLecture;
    // Un seul passage : chaque ligne du lexique est lue une fois, vérifiée et recopiée à sa place.
    const auto ecrireLexique = [&](QIODevice &nouveau) {
        LecteurLignes lecteur(ancien);
        TamponSortie tampon(nouveau);
        std::size_t act = 0;
        QByteArrayView ligneOri;
        LigneDecomposee ori;
        qsizetype debutDuMot = 0; // la place du mot dans sa ligne, pour le retrouver dans la précédente
        bool malFormee = false;
        // Un lexique déjà de travers (ligne mal faite, désordre, doublon, fins de ligne CR seules) n'est pas
        // recopié : la fusion répandrait le dégât.
        const auto lireOri = [&] {
            if (!lecteur.suivante(ligneOri))
                return false;
            LigneDecomposee avant = ori;
            const qsizetype debutAvant = debutDuMot;
            malFormee = !DecomposerLigne(ligneOri, true, ori);
            if (!malFormee && lecteur.numero() > 1) {
                avant.mot = lecteur.precedente().sliced(debutAvant);
                malFormee = ComparerDecomposees(avant, ori) >= 0;
            }
            if (malFormee)
                return false;
            debutDuMot = ori.mot.data() - ligneOri.data();
            return true;
        };
        bool resteOri = lireOri();
        while (resteOri || (!malFormee && act < triees.size())) {
            const int ordreLigne = !resteOri              ? 1
                                   : act >= triees.size() ? -1
                                                          : ComparerDecomposees(ori, attente[act]);
            if (ordreLigne <= 0) {
                if (ordreLigne == 0)
                    ++act; // déjà dans le lexique : ni réécrite, ni notée
                tampon.ligne(ligneOri);
                resteOri = lireOri();
            } else {
                tampon.ligne(triees[act]);
                resultat.ajoutees.push_back(triees[act]);
                ++act;
            }
        }
        if (malFormee) {
            erreurLecture = QStringLiteral("Le lexique est mal formé, ligne %1 : « %2 »")
                                .arg(lecteur.numero())
                                .arg(ApercuLigne(ligneOri));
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
    QFile journal;
    qint64 tailleAvant = -1;
    const auto ecrireJournal = [&](QString &erreur) {
        if (!OuvrirEnAjout(journal, CheminJournal(dossierCommun), erreur)) {
            erreur = QStringLiteral("Ouverture impossible du journal : %1").arg(erreur);
            return false;
        }
        tailleAvant = journal.size();
        errno = 0;
        TamponSortie bloc(journal, 1 << 16);
        // Un en-tête commence toujours une ligne : une dernière ligne restée sans fin (fusion tuée en
        // pleine écriture, journal retouché à la main) reçoit d'abord la sienne.
        char dernier = '\n';
        if (tailleAvant > 0 && (!journal.seek(tailleAvant - 1) || !journal.getChar(&dernier)))
            dernier = '\0';
        if (dernier != '\n')
            bloc.ligne({});
        bloc.ligne(entete);
        for (const QByteArray &l : resultat.ajoutees)
            bloc.ligne(l);
        if (!bloc.terminer() || !MettreSurLeDisque(journal)) {
            erreur = QStringLiteral("Écriture impossible dans le journal « %1 » : %2")
                         .arg(CheminJournal(dossierCommun), RaisonEcriture(journal));
            return false;
        }
        return true;
    };

    resultat.erreur = RemplacerFichier(CheminLexique(dossierCommun), CheminTemporaire(dossierCommun),
                                       ecrireLexique, ecrireJournal);
    if (!erreurLecture.isEmpty())
        resultat.erreur = erreurLecture;
    if (!resultat.erreur.isEmpty()) {
        // Le lexique n'a pas changé : le bloc, s'il a été écrit, s'en va aussi, par le même fichier ouvert.
        if (tailleAvant >= 0 && journal.isOpen())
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

bool OuvrirJournal(QFile &journal, const QString &dossierCommun, QString &erreur)
{
    if (OuvrirEnLecture(journal, CheminJournal(dossierCommun), erreur))
        return true;
    erreur = QStringLiteral("Lecture impossible du journal : %1").arg(erreur);
    return false;
}

// Parcourt le journal ligne à ligne.
template <class Traiter> bool ParcourirJournal(QIODevice &journal, QString &erreur, Traiter &&traiter)
{
    LecteurLignes lecteur(journal);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne))
        traiter(lecteur.numero() == 1 ? SansMarqueDOrdre(ligne) : ligne);
    if (lecteur.erreur().existe()) {
        erreur = lecteur.erreur().texte();
        return false;
    }
    return true;
}

template <class Traiter>
bool ParcourirJournal(const QString &dossierCommun, QString &erreur, Traiter &&traiter)
{
    QFile journal;
    return OuvrirJournal(journal, dossierCommun, erreur) && ParcourirJournal(journal, erreur, traiter);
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

namespace {
// La longueur d'une ligne et ses deux derniers octets, sur seize bits.
std::size_t Empreinte(QByteArrayView ligne)
{
    const qsizetype n = ligne.size();
    if (n < 2)
        return std::size_t(n);
    return (std::size_t(n & 0x3F) << 10) | (std::size_t(ligne[n - 1] & 0x1F) << 5) |
           std::size_t(ligne[n - 2] & 0x1F);
}
} // namespace

QString BilanRetour(qint64 retirees)
{
    if (retirees == 0)
        return QStringLiteral(
            "Retour en arrière terminé : aucun de ces mots n'était encore dans le lexique.");
    return QStringLiteral("Retour en arrière terminé : %1 %2 du lexique.")
        .arg(retirees)
        .arg(retirees > 1 ? QStringLiteral("mots retirés") : QStringLiteral("mot retiré"));
}

ResultatRetour Revenir(const VerrouEcriture &verrou, const std::vector<QByteArray> &lignes,
                       const QByteArray &entete)
{
    ResultatRetour resultat;
    if (!verrou.tenu()) {
        resultat.erreur = SansVerrou();
        return resultat;
    }
    const QString &dossierCommun = verrou.dossier();
    // Les mots de tous les blocs de cet en-tête partent avec les lignes de la liste, relus sous le verrou :
    // ni une ligne ôtée de la liste, ni un bloc de la même minute écrit entre-temps par un autre, ne laissent
    // un mot du lexique sans trace au journal. Un journal absent laisse la liste seule en cause.
    std::vector<QByteArray> duJournal;
    if (!NomLibre(CheminJournal(dossierCommun)) &&
        !LignesDuBloc(dossierCommun, entete, duJournal, resultat.erreur))
        return resultat;
    std::unordered_set<std::string_view> aRetirer;
    aRetirer.reserve(lignes.size() + duJournal.size());
    // Un premier crible sans hacher : la plupart des lignes du lexique n'ont l'empreinte d'aucune ligne à
    // retirer.
    std::vector<bool> empreintes(std::size_t(1) << 16);
    for (const std::vector<QByteArray> *source : {&lignes, &std::as_const(duJournal)})
        for (const QByteArray &l : *source) {
            aRetirer.insert(std::string_view(l.constData(), std::size_t(l.size())));
            empreintes[Empreinte(l)] = true;
        }

    QFile ancien;
    if (!OuvrirLexique(ancien, dossierCommun, resultat.erreur))
        return resultat;
    // Un seul passage, quel que soit l'ordre des lignes à retirer ; celles qui ne sont plus dans le lexique
    // (retirées à la main) sont passées.
    qint64 retirees = 0;
    resultat.erreur = RemplacerFichier(
        CheminLexique(dossierCommun), CheminTemporaire(dossierCommun), [&](QIODevice &nouveau) {
            LecteurLignes lecteur(ancien);
            TamponSortie tampon(nouveau);
            QByteArrayView ligne;
            while (lecteur.suivante(ligne)) {
                if (empreintes[Empreinte(ligne)] &&
                    aRetirer.count(std::string_view(ligne.data(), std::size_t(ligne.size()))))
                    ++retirees;
                else
                    tampon.ligne(ligne);
            }
            return tampon.terminer() && !lecteur.erreur().existe();
        });
    ancien.close();
    if (!resultat.erreur.isEmpty())
        return resultat;
    resultat.retirees = retirees;

    // Puis le journal, récrit sans les blocs de cet en-tête ; ce qui précède le premier en-tête tombe.
    QFile vieux;
    QString raison;
    if (!OuvrirJournal(vieux, dossierCommun, raison)) {
        resultat.message = QStringLiteral("MotsCroisés.log non renommé");
        return resultat;
    }
    raison = RemplacerFichier(
        CheminJournal(dossierCommun), CheminTemporaire(dossierCommun),
        [&](QIODevice &nouveau) {
            TamponSortie tampon(nouveau);
            bool retire = true;
            QString erreur;
            return ParcourirJournal(vieux, erreur,
                                    [&](QByteArrayView ligne) {
                                        if (EstEntete(ligne))
                                            retire = ligne == entete;
                                        if (!retire)
                                            tampon.ligne(ligne);
                                    }) &&
                   tampon.terminer();
        },
        {}, true);
    vieux.close();
    if (!raison.isEmpty())
        resultat.message = QFile::exists(CheminTemporaire(dossierCommun))
                               ? QStringLiteral("MotsCroisés.tmp non supprimé")
                               : QStringLiteral("MotsCroisés.log non renommé");
    return resultat;
}
