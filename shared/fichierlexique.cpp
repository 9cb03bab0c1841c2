/*
 * Names the shared files, reads lines through one reused buffer, writes them in packets and
 * replaces a file without leaving it half written. LecteurLignes takes bytes from the device only
 * when suivante finds no complete line, while TamponSortie gathers finished lines and remembers a
 * failed write until terminer. RemplacerFichier and RemplacerFichierPrive differ in how they
 * create the temporary file, then share Remplacer, whose order matters: write, sync, close,
 * optional last check, rename. LignesEcartees keeps the first rejected lines as sentences and
 * counts the rest.
 */
#include "fichierlexique.h"

#include "dossierpartage.h"
#include "erreurs.h"
#include "fichierprive.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

QString CheminLexique(const QString &dossierCommun)
{
    // The name is appended as is, so dossierCommun must already end with its separator, as
    // GetCommonPath gives it.
    return dossierCommun + QStringLiteral("MotsCroisés.txt");
}

QString CheminTemporaire(const QString &dossierCommun)
{
    return dossierCommun + QStringLiteral("MotsCroisés.tmp");
}

QString CheminJournal(const QString &dossierCommun)
{
    return dossierCommun + QStringLiteral("MotsCroisés.log");
}

QString ErreurLecture::texte() const
{
    return ligne > 0 ? QStringLiteral("Ligne %1 : %2").arg(ligne).arg(raison) : raison;
}

LecteurLignes::LecteurLignes(QIODevice &source, qsizetype tailleTampon, qsizetype longueurMax)
    : source_(source)
    , tampon_(tailleTampon, Qt::Uninitialized)
    , longueurMax_(longueurMax)
{
}

bool LecteurLignes::tropLongue()
{
    // numero_ counts the lines already returned, so the line at fault is the next one.
    erreur_ = {numero_ + 1,
               QStringLiteral("ligne démesurément longue (plus de %1 octets).").arg(longueurMax_)};
    return false;
}

// Called when no line end lies between debut_ and fin_. For example, with an 8-byte buffer holding
// "ab", "cd", each followed by LF, then "ef", after two lines derniere_.debut is 3, debut_ 6 and
// fin_ 8: the 5 bytes from offset 3 move to the front, debut_ becomes 3, derniere_.debut 0 and
// fin_ 5, which leaves 3 bytes to fill. precedente_ need not shift, since suivante overwrites it
// before returning a line.
bool LecteurLignes::remplir()
{
    // La dernière ligne rendue (qui sera la précédente) et le reste d'une ligne entamée reviennent en tête
    // du tampon.
    const qsizetype garde = numero_ > 0 ? derniere_.debut : debut_;
    const qsizetype reste = fin_ - garde;
    if (garde > 0 && reste > 0)
        std::memmove(tampon_.data(), tampon_.constData() + garde, size_t(reste));
    debut_ -= garde;
    if (numero_ > 0)
        derniere_.debut -= garde;
    // From here fin_ - debut_ is the length of the unfinished line. The one byte allowed above the
    // limit, as in suivante, leaves room for the CR of a CR LF.
    fin_ = reste;
    // La ligne entamée dépasse déjà la longueur permise : inutile d'en lire davantage.
    if (fin_ - debut_ > longueurMax_ + 1)
        return tropLongue();
    // Still full after the shift: the kept lines fill the whole buffer, so it doubles, until it
    // has reached TailleMaxLigne.
    if (fin_ == tampon_.size()) {
        if (tampon_.size() >= TailleMaxLigne)
            return tropLongue();
        tampon_.resize(tampon_.size() * 2);
    }
    errno = 0;
    const qint64 lus = source_.read(tampon_.data() + fin_, tampon_.size() - fin_);
    if (lus < 0) {
        erreur_ = {numero_ + 1, QStringLiteral("lecture impossible : %1")
                                    .arg(errno != 0 ? RaisonSysteme(errno) : source_.errorString())};
        return false;
    }
    // The end of the file is not an error: suivante goes round once more and returns what remains
    // as a last line without LF, if there is any.
    if (lus == 0)
        finDuFichier_ = true;
    fin_ += qsizetype(lus);
    octetsLus_ += lus;
    return true;
}

TamponSortie::TamponSortie(QIODevice &sortie, qsizetype taille)
    : sortie_(sortie)
    , tampon_(taille, Qt::Uninitialized)
{
}

void TamponSortie::vider(qsizetype besoin)
{
    // A failure only lowers ok_, which nothing raises again; later lines are still accepted and
    // terminer gives the verdict.
    if (plein_ > 0 && sortie_.write(tampon_.constData(), plein_) != plein_)
        ok_ = false;
    plein_ = 0;
    // The buffer is empty at this point, so growing it for a line longer than itself loses
    // nothing. besoin already includes the CR LF.
    if (besoin > tampon_.size())
        tampon_.resize(besoin);
}

bool TamponSortie::terminer()
{
    vider(0);
    return ok_;
}

QString RaisonEcriture(const QFileDevice &fichier)
{
    // La raison du système, relevée juste après l'écriture en échec ; Qt rend parfois « Unknown error » pour
    // une écriture refusée faute de place.
    if (errno != 0)
        return RaisonSysteme(errno);
    const QString raison = fichier.errorString();
    if (fichier.error() != QFileDevice::NoError && !raison.isEmpty() &&
        raison != QLatin1String("Unknown error"))
        return raison;
    return QStringLiteral("écriture incomplète : le disque est peut-être plein");
}

bool OuvrirLexique(QFile &fichier, const QString &dossierCommun, QString &raison)
{
    if (OuvrirEnLecture(fichier, CheminLexique(dossierCommun), raison))
        return true;
    raison = QStringLiteral("Le lexique ne peut pas être lu : %1").arg(raison);
    return false;
}

namespace {
// Écrit, met sur le disque, puis renomme le fichier que « creer » a ouvert sous « temporaire ».
QString Remplacer(const QString &cible, const QString &temporaire,
                  const std::function<bool(QFile &, QString &)> &creer,
                  const std::function<bool(QIODevice &)> &ecrire,
                  const std::function<bool(QString &)> &avantLaMiseEnPlace)
{
    QFile fichier;
    QString raison;
    if (!creer(fichier, raison))
        return raison;
    // Cleared so that RaisonEcriture cannot report an errno left by an earlier call.
    errno = 0;
    const bool ecrit = ecrire(fichier) && MettreSurLeDisque(fichier);
    // Taken before close, which may itself change errno.
    const QString raisonEcriture = RaisonEcriture(fichier);
    fichier.close();
    // The error is looked at again after close, because closing can fail too.
    if (!ecrit || fichier.error() != QFileDevice::NoError) {
        QFile::remove(temporaire);
        return QStringLiteral("« %1 » n'a pas pu être écrit : %2").arg(temporaire, raisonEcriture);
    }
    // The callback must fill raison when it refuses: an empty string returned from here would read
    // as success.
    if (avantLaMiseEnPlace && !avantLaMiseEnPlace(raison)) {
        QFile::remove(temporaire);
        return raison;
    }
    if (!Renommer(temporaire, cible, raison)) {
        QFile::remove(temporaire);
        return QStringLiteral("« %1 » n'a pas pu remplacer « %2 » : %3").arg(temporaire, cible, raison);
    }
    // The rename is a change to the directory, so the directory is synced last, once the new name
    // is in place.
    MettreLeDossierSurLeDisque(QFileInfo(cible).absolutePath());
    return {};
}
} // namespace

QString RemplacerFichier(const QString &cible, const QString &temporaire,
                         const std::function<bool(QIODevice &)> &ecrire,
                         const std::function<bool(QString &)> &avantLaMiseEnPlace, bool groupeEcrit)
{
    const auto creer = [&](QFile &fichier, QString &raison) {
        if (!CreerANeuf(fichier, temporaire, raison))
            return false;
        // Done before any content is written and while cible is still the old file, whose rights
        // serve as the model.
        ReprendreLesDroits(fichier, cible, groupeEcrit);
        return true;
    };
    return Remplacer(cible, temporaire, creer, ecrire, avantLaMiseEnPlace);
}

QString RemplacerFichierPrive(const QString &cible, const QString &temporaire,
                              const std::function<bool(QIODevice &)> &ecrire)
{
    // Checked first, so a refusal leaves no temporary file behind.
    if (const QString refus = RefusDUnAutre(cible); !refus.isEmpty())
        return refus;
    return Remplacer(
        cible, temporaire,
        [&](QFile &fichier, QString &raison) { return CreerPriveANeuf(fichier, temporaire, raison); }, ecrire,
        {});
}

void LignesEcartees::noter(qint64 numero, QByteArrayView ligne, std::int32_t nombre, QByteArrayView mot)
{
    // The count goes up before the test, so nombre_ covers all the noted lines while premieres_
    // stops at Gardees.
    if (++nombre_ > Gardees)
        return;
    // La ligne telle qu'écrite, sa tabulation et ses CR rendus visibles, sans l'allonger sans fin.
    QString apercu;
    for (const char c : ligne.first(std::min<qsizetype>(ligne.size(), 60)))
        apercu += c == '\t'   ? QStringLiteral("<TAB>")
                  : c == '\r' ? QStringLiteral("<CR>")
                              : QString(QLatin1Char(c));
    if (ligne.size() > 60)
        apercu += QStringLiteral("…");
    // suivante strips a single CR before the LF, so a line ending in CR CR LF still carries one,
    // which would make the word look one letter too long.
    const QString raison =
        mot.contains('\r')
            ? QStringLiteral(
                  "un retour chariot (CR) au milieu de la ligne (fins de ligne CR CR LF ou CR seul ?)")
            : QStringLiteral("le nombre %1 ne s'accorde pas avec le mot, de %2 lettre%3")
                  .arg(nombre)
                  .arg(mot.size())
                  .arg(mot.size() > 1 ? "s" : "");
    premieres_
        << QStringLiteral("ligne %1 : « %2 » : %3 ; la ligne est écartée.").arg(numero).arg(apercu, raison);
}

QStringList LignesEcartees::textes() const
{
    QStringList textes = premieres_;
    // With 8 rejected lines, this gives 5 sentences and then a count of 3.
    if (nombre_ > Gardees)
        textes << QStringLiteral("… et %1 autres lignes écartées de même.").arg(nombre_ - Gardees);
    return textes;
}
