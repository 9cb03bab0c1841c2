#include "commandes.h"

#include "dossierpartage.h"
#include "erreurs.h"
#include "fichierlexique.h"
#include "normalisation.h"
#include "noyau/auxiliaires.h"
#include "noyau/conjugaison.h"
#include "noyau/fusion.h"
#include "noyau/importation.h"
#include "noyau/verification.h"
#include "recherchemasque.h"
#include "recherchetriee.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Les lignes écartées d'une lecture, nommées une à une.
void DireLesEcartees(const QString &dossierCommun, const LignesEcartees &ecartees, QTextStream &erreurs)
{
    for (const QString &texte : ecartees.textes())
        erreurs << "lexique : " << CheminLexique(dossierCommun) << ", " << texte << Qt::endl;
}

// Le bloc d'une longueur, vu par dichotomie d'un trait ; relu ligne à ligne, pour nommer chacune, seulement
// s'il porte une ligne dont le mot ne s'accorde pas à son nombre.
void DireLesEcarteesDuBloc(const QString &dossierCommun, std::int32_t longueur, QTextStream &erreurs)
{
    QFile lexique;
    QString raison;
    if (!OuvrirLexique(lexique, dossierCommun, raison))
        return;
    LexiqueTrie trie(lexique.handle(), lexique.size());
    std::int64_t debut = 0, fin = 0;
    if (trie.bloc(longueur, debut, fin) == LexiqueTrie::Etat::Trie &&
        trie.lireParMorceaux(debut, fin, [&](std::string_view morceau) {
            return LignesDuBloc(morceau, longueur, [](std::string_view) {});
        }))
        return;
    LignesEcartees ecartees;
    lexique.seek(0);
    LireBloc(
        lexique, longueur, [](QByteArrayView) { return true; }, TailleMaxLigne, &ecartees);
    DireLesEcartees(dossierCommun, ecartees, erreurs);
}

// Une fois par commande : le lexique retouché à la main n'a pas pu être lu par dichotomie.
void DireLeDesordre(const QString &dossierCommun, QTextStream &erreurs)
{
    erreurs << "lexique : " << CheminLexique(dossierCommun)
            << " n'est pas trié (retouché à la main ?) : il a été lu en entier." << Qt::endl;
}
} // namespace

int CommandeVerifier(const QString &dossierCommun, const QString &mot, QTextStream &sortie,
                     QTextStream &erreurs)
{
    const ResultatVerification resultat = VerifierMot(dossierCommun, mot);
    if (resultat.echec()) {
        erreurs << "lexique : " << CheminLexique(dossierCommun) << " : " << resultat.raison << Qt::endl;
        return SortieErreur;
    }
    // Comme « chercher » refuse un masque : ce qui ne peut pas être un mot n'est pas cherché.
    if (!resultat.refus.isEmpty()) {
        erreurs << "lexique : « " << mot << " » : " << resultat.refus << Qt::endl;
        return SortieErreur;
    }
    if (resultat.desordre)
        DireLeDesordre(dossierCommun, erreurs);
    DireLesEcarteesDuBloc(dossierCommun, std::int32_t(resultat.mot.size()), erreurs);
    const QString forme = QString::fromLatin1(resultat.mot);
    if (resultat.trouve) {
        sortie << "« " << mot << " » (" << forme << ") est dans le lexique." << Qt::endl;
        return SortieOui;
    }
    sortie << "« " << mot << " » (" << forme << ") n'est pas dans le lexique." << Qt::endl;
    return SortieNon;
}

namespace {
// Le masque tapé : « ? » ou « . » pour une lettre inconnue, les lettres normalisées comme au lexique.
bool LireMasque(const QString &saisie, QByteArray &masque, QTextStream &erreurs)
{
    // Nettoyé comme le contrôle et l'ajout : espaces, traits d'union et apostrophes ôtés, une lettre
    // accentuée tapée en deux temps (e puis l'accent) compte pour une lettre.
    for (const QChar c : NettoyerSaisie(saisie)) {
        if (c == QLatin1Char('?') || c == QLatin1Char('.')) {
            masque += ' ';
            continue;
        }
        const QByteArray lettre = Majusculer(QString(c));
        if (lettre.contains('?')) {
            erreurs << "lexique : « " << c << " » n'est ni une lettre ni « ? » dans le masque." << Qt::endl;
            return false;
        }
        masque += lettre;
    }
    return true;
}

// Chaque mot du masque, dans l'ordre du lexique ; le nombre trouvé, -1 en cas d'erreur (dite). Le bloc de
// la longueur du masque est trouvé par dichotomie ; un lexique en désordre est lu en entier, chaque ligne
// comptant.
template <class Ajouter>
qint64 ParcourirMasque(const QString &dossierCommun, const QString &saisie, QTextStream &erreurs,
                       Ajouter &&ajouter)
{
    QByteArray masque;
    if (!LireMasque(saisie, masque, erreurs))
        return -1;
    QFile lexique;
    QString raison;
    if (!OuvrirLexique(lexique, dossierCommun, raison)) {
        erreurs << "lexique : " << CheminLexique(dossierCommun) << " : " << raison << Qt::endl;
        return -1;
    }
    LexiqueTrie trie(lexique.handle(), lexique.size());
    const std::int32_t longueur = std::int32_t(masque.size());
    std::int64_t debut = 0, fin = 0;
    const LexiqueTrie::Etat etat = trie.bloc(longueur, debut, fin);
    // Le bloc est d'abord vérifié en entier, pour qu'un bloc mal formé ne laisse pas une réponse à moitié
    // écrite, puis relu (il est dans le cache du système) pour les mots qui conviennent.
    const auto bienForme = [&](std::string_view morceau) {
        return LignesDuBloc(morceau, longueur, [](std::string_view) {});
    };
    if (etat == LexiqueTrie::Etat::Trie && trie.lireParMorceaux(debut, fin, bienForme)) {
        qsizetype lettres = 0;
        for (const char c : masque)
            lettres += c != ' ' ? 1 : 0;
        qint64 trouves = 0;
        const bool relu = trie.lireParMorceaux(debut, fin, [&](std::string_view morceau) {
            return LignesDuBloc(morceau, longueur, [&](std::string_view mot) {
                if (lettres == 0 ||
                    MotConvientAuMasqueBrut(mot, std::string_view(masque.constData(), size_t(masque.size())),
                                            lettres)) {
                    ajouter(QByteArrayView(mot.data(), qsizetype(mot.size())));
                    ++trouves;
                }
            });
        });
        if (relu)
            return trouves;
        erreurs << "lexique : " << CheminLexique(dossierCommun) << " a changé pendant la lecture."
                << Qt::endl;
        return -1;
    }
    qint64 trouves = 0;
    const auto garder = [&](QByteArrayView mot) {
        ajouter(mot);
        ++trouves;
    };
    ErreurLecture erreur;
    LignesEcartees ecartees;
    if (etat == LexiqueTrie::Etat::Desordre) {
        DireLeDesordre(dossierCommun, erreurs);
        erreur = ChercherMasquePartout(lexique, masque, garder, &ecartees);
    } else {
        lexique.seek(0);
        erreur = ChercherMasque(lexique, masque, garder, TailleMaxLigne, &ecartees);
    }
    DireLesEcartees(dossierCommun, ecartees, erreurs);
    if (erreur.existe()) {
        erreurs << "lexique : " << CheminLexique(dossierCommun) << " : " << erreur.texte() << Qt::endl;
        return -1;
    }
    return trouves;
}
} // namespace

int CommandeChercher(const QString &dossierCommun, const QString &saisie, QTextStream &sortie,
                     QTextStream &erreurs)
{
    // Des dizaines de milliers de mots : écrits par paquets, d'un trait, sans passer un à un par le flux de
    // texte. Une écriture écourtée reste notée sur l'appareil de la sortie, où la fin de l'outil la trouve.
    sortie.flush();
    constexpr size_t TaillePaquet = 1 << 16;
    std::vector<char> paquet(TaillePaquet);
    size_t plein = 0;
    QIODevice *const appareil = sortie.device();
    const auto vider = [&] {
        if (plein > 0 && appareil)
            appareil->write(paquet.data(), qint64(plein));
        plein = 0;
    };
    const qint64 trouves = ParcourirMasque(dossierCommun, saisie, erreurs, [&](QByteArrayView mot) {
        const size_t n = size_t(mot.size());
        if (plein + n + 1 > paquet.size()) {
            vider();
            if (n + 1 > paquet.size())
                paquet.resize(n + 1);
        }
        std::memcpy(paquet.data() + plein, mot.data(), n);
        paquet[plein + n] = '\n';
        plein += n + 1;
    });
    vider();
    if (auto *fichier = qobject_cast<QFileDevice *>(appareil))
        fichier->flush();
    if (trouves < 0)
        return SortieErreur;
    erreurs << trouves << (trouves > 1 ? " mots" : " mot") << Qt::endl;
    return trouves > 0 ? SortieOui : SortieNon;
}

int CommandeCompter(const QString &dossierCommun, const QString &saisie, QTextStream &sortie,
                    QTextStream &erreurs)
{
    const qint64 trouves = ParcourirMasque(dossierCommun, saisie, erreurs, [](QByteArrayView) {});
    if (trouves < 0)
        return SortieErreur;
    sortie << trouves << Qt::endl;
    return trouves > 0 ? SortieOui : SortieNon;
}

int CommandeConjuguer(const QString &saisie, QTextStream &sortie, QTextStream &erreurs)
{
    ResultatAjout resultat;
    if (!ConjuguerLAuxiliaire(saisie, resultat))
        resultat = AnalyserAjout(saisie);
    if (!resultat.message.isEmpty()) {
        erreurs << "lexique : " << resultat.message << Qt::endl;
        return SortieErreur;
    }
    if (!resultat.remarque.isEmpty())
        erreurs << "lexique : " << resultat.remarque << Qt::endl;
    for (const QString &ligne : resultat.lignes)
        sortie << ligne << '\n';
    sortie.flush();
    return SortieOui;
}

namespace {
// Sur un terminal, une ligne qui se réécrit ; ailleurs, une ligne par quart du travail.
class Progression {
public:
    Progression(QTextStream &erreurs, qint64 total)
        : erreurs_(erreurs)
        , total_(total)
    {
#ifdef Q_OS_UNIX
        terminal_ = ::isatty(STDERR_FILENO);
#endif
    }
    void operator()(qint64 fait)
    {
        if (total_ <= 0)
            return;
        const int pourcent = int(qMin<qint64>(100, fait * 100 / total_));
        const int pas = terminal_ ? 1 : 25;
        if (pourcent / pas == dernier_ / pas)
            return;
        dernier_ = pourcent;
        erreurs_ << (terminal_ ? "\r" : "") << "lecture de la liste : " << pourcent << " %"
                 << (terminal_ ? "" : "\n");
        erreurs_.flush();
    }
    void terminer()
    {
        if (terminal_ && dernier_ >= 0)
            erreurs_ << "\r" << QString(40, QLatin1Char(' ')) << "\r";
        erreurs_.flush();
    }

private:
    QTextStream &erreurs_;
    qint64 total_;
    int dernier_ = -1;
    bool terminal_ = false;
};
} // namespace

namespace {
// Le verrou des écrivains, attendu en le disant une fois sur la sortie d'erreur.
bool PrendreVerrou(VerrouEcriture &verrou, int attenteMs, QTextStream &erreurs)
{
    bool dit = false;
    const VerrouEcriture::Etat etat = verrou.attendre(attenteMs, [&] {
        if (!dit)
            erreurs << "lexique : " << MessageAttenteVerrou() << " (attente d'au plus "
                    << (attenteMs + 999) / 1000 << " s)" << Qt::endl;
        dit = true;
        return true;
    });
    if (etat == VerrouEcriture::Etat::Tenu)
        return true;
    if (etat == VerrouEcriture::Etat::Impossible)
        erreurs << "lexique : " << verrou.raison() << Qt::endl;
    else
        erreurs << "lexique : le lexique est resté occupé par un autre utilisateur ; rien n'a été écrit."
                << Qt::endl;
    return false;
}
} // namespace

int CommandeImporter(const QString &dossierCommun, const QString &cheminListe, int attenteMs,
                     QTextStream &sortie, QTextStream &erreurs)
{
    const QString lexique = CheminLexique(dossierCommun);
    // « - » : la liste arrive sur l'entrée standard, d'un tube ou d'un fichier redirigé.
    const bool entreeStandard = cheminListe == QLatin1String("-");
    const QString nomListe = entreeStandard ? QStringLiteral("l'entrée standard") : cheminListe;
    QFile liste(cheminListe);
    errno = 0;
    const bool ouverte = entreeStandard
                             ? liste.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered,
                                          QFileDevice::DontCloseHandle)
                             : liste.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (!ouverte || (!entreeStandard && QFileInfo(cheminListe).isDir())) {
        const QString raison = QFileInfo(cheminListe).isDir() && !entreeStandard
                                   ? QStringLiteral("c'est un dossier, non une liste de mots")
                                   : RaisonFichier(liste, errno);
        erreurs << "lexique : " << nomListe << " : " << raison << Qt::endl;
        return SortieErreur;
    }
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    Progression progression(erreurs, liste.isSequential() ? 0 : liste.size());
    const bool lu = LireListeDeMots(liste, mots, bilan, raison, [&](qint64 octets) { progression(octets); });
    progression.terminer();
    if (!lu) {
        erreurs << "lexique : " << nomListe << " : " << raison << Qt::endl;
        return SortieErreur;
    }
    TrierSansDoublons(mots, bilan);
    // Une liste sans aucun mot ne change rien et ne crée rien : c'est presque toujours une erreur de liste.
    if (mots.entrees.empty()) {
        erreurs << "lexique : " << nomListe << " ne donne aucun mot (" << bilan.lus << " lignes lues, "
                << bilan.ecartes << " écartées : mot vide ou caractère inconnu)" << bilan.DetailDesEcartes()
                << " ; rien n'est écrit." << Qt::endl;
        return SortieErreur;
    }
    // La liste est lue avant le verrou ; le lexique, lui, n'est regardé que verrou tenu : deux imports
    // simultanés ne créent pas deux lexiques dont l'un effacerait l'autre.
    VerrouEcriture verrou(dossierCommun);
    if (!PrendreVerrou(verrou, attenteMs, erreurs))
        return SortieErreur;
    if (!NomLibre(lexique)) {
        // Dans un lexique existant, la liste se fusionne comme une liste de vocabulon : elle laisse son bloc
        // daté dans le journal, et l'import se reprend par « Revenir en arrière ».
        std::vector<QByteArray> lignes;
        lignes.reserve(mots.entrees.size());
        for (const auto &e : mots.entrees)
            lignes.push_back(QByteArray::number(e.longueur) + '\t' + mots.mot(e).toByteArray());
        const ResultatFusion fusion =
            Fusionner(verrou, lignes, EnteteDuJournal(QDateTime::currentDateTime()));
        verrou.relacher();
        if (!fusion.erreur.isEmpty()) {
            erreurs << "lexique : " << fusion.erreur << Qt::endl;
            return SortieErreur;
        }
        sortie << "Lexique complété : " << lexique << Qt::endl
               << "lignes ajoutées : " << qint64(fusion.ajoutees.size())
               << " ; déjà présentes : " << qint64(lignes.size() - fusion.ajoutees.size())
               << " ; mots écartés (mot vide ou caractère inconnu) : " << bilan.ecartes
               << bilan.DetailDesEcartes() << " ; lignes lues : " << bilan.lus << "." << Qt::endl;
        return SortieOui;
    }
    bilan.ecrits = mots.taille();
    raison = RemplacerFichier(lexique, CheminTemporaire(dossierCommun),
                              [&](QIODevice &fichier) { return EcrireLexique(fichier, mots); });
    verrou.relacher();
    if (!raison.isEmpty()) {
        erreurs << "lexique : " << raison << Qt::endl;
        return SortieErreur;
    }
    sortie << "Lexique écrit : " << lexique << Qt::endl
           << "lignes écrites : " << bilan.ecrits
           << " ; mots écartés (mot vide ou caractère inconnu) : " << bilan.ecartes
           << bilan.DetailDesEcartes() << " ; doublons fusionnés : " << bilan.doublons
           << " ; lignes lues : " << bilan.lus << "." << Qt::endl;
    return SortieOui;
}

int CommandeJournal(const QString &dossierCommun, QTextStream &sortie, QTextStream &erreurs)
{
    QStringList entetes;
    QString erreur;
    // Un lexique jamais fusionné n'a pas encore de journal : aucun en-tête, comme un journal vide.
    if (NomLibre(CheminJournal(dossierCommun)))
        return SortieNon;
    if (!EntetesDuJournal(dossierCommun, entetes, erreur)) {
        erreurs << "lexique : " << erreur << Qt::endl;
        return SortieErreur;
    }
    for (const QString &entete : entetes)
        sortie << entete << '\n';
    sortie.flush();
    return entetes.isEmpty() ? SortieNon : SortieOui;
}

int CommandeRevenir(const QString &dossierCommun, const QString &entete, int attenteMs, QTextStream &sortie,
                    QTextStream &erreurs)
{
    QStringList entetes;
    QString erreur;
    if (!EntetesDuJournal(dossierCommun, entetes, erreur)) {
        erreurs << "lexique : " << erreur << Qt::endl;
        return SortieErreur;
    }
    if (!entetes.contains(entete)) {
        erreurs << "lexique : aucune fusion « " << entete << " » dans le journal." << Qt::endl;
        return SortieNon;
    }
    VerrouEcriture verrou(dossierCommun);
    if (!PrendreVerrou(verrou, attenteMs, erreurs))
        return SortieErreur;
    // Les mots viennent du journal, relus sous le verrou par le retour lui-même.
    const ResultatRetour retour = Revenir(verrou, {}, entete.toUtf8());
    verrou.relacher();
    if (!retour.erreur.isEmpty()) {
        erreurs << "lexique : " << retour.erreur << Qt::endl;
        return SortieErreur;
    }
    if (!retour.message.isEmpty())
        erreurs << "lexique : " << retour.message << Qt::endl;
    sortie << BilanRetour(retour.retirees) << Qt::endl;
    return retour.message == QLatin1String("MotsCroisés.log non renommé") ? SortieErreur : SortieOui;
}
