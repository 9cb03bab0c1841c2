#include "conjugaison.h"

#include "famillesverbales.h"
#include "normalisation.h"
#include "tableconjugaison.h"

#include <QList>
#include <QStringList>

namespace {
// Les longueurs et les positions comptent des caractères (points de code), pas des octets.
using Texte = QList<uint>;

Texte EnCaracteres(const QString &s)
{
    return s.toUcs4();
}

Texte EnCaracteres(const char *utf8)
{
    return QString::fromUtf8(utf8).toUcs4();
}

QString EnChaine(const Texte &t)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(t.constData()), t.size());
}

Texte Apres(const Texte &t, uint c)
{
    const qsizetype i = t.indexOf(c);
    return i < 0 ? Texte() : t.mid(i + 1);
}

Texte Avant(const Texte &t, uint c)
{
    const qsizetype i = t.indexOf(c);
    return i < 0 ? t : t.first(i);
}

QString LigneDuLexique(const QString &forme)
{
    const QByteArray des = Majusculer(forme);
    return QString::number(des.size()) + QLatin1Char('\t') + QString::fromLatin1(des);
}

QString NomDuModele(int modele)
{
    return QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]);
}

// Le verbe finit comme celui du modèle, mais n'a pas la voyelle que le modèle change (« chanter » sur
// « céder » : aucun « é » à changer en « è »), ou pas de radical du tout.
QString NeConvientPas(const QString &verbe, int modele, const QString &voyelle)
{
    if (!voyelle.isEmpty())
        return QStringLiteral("Le verbe « %1 » ne se conjugue pas sur le modèle %2 (« %3 ») : il n'a pas la "
                              "voyelle « %4 » que ce modèle change devant sa terminaison.")
            .arg(verbe)
            .arg(modele)
            .arg(NomDuModele(modele), voyelle);
    return QStringLiteral(
               "Le verbe « %1 » ne se conjugue pas sur le modèle %2 (« %3 ») : il n'a pas de radical "
               "devant la terminaison du modèle.")
        .arg(verbe)
        .arg(modele)
        .arg(NomDuModele(modele));
}

QString NeSeTerminePasComme(const QString &verbe, int modele)
{
    return QStringLiteral("« %1 » ne se termine pas comme « %2 », le verbe du modèle %3.")
        .arg(verbe, NomDuModele(modele))
        .arg(modele);
}

// Les lettres comparées telles que le lexique les garde : ni casse ni accent ne comptent.
QByteArray Lettres(const Texte &t)
{
    return Majusculer(EnChaine(t));
}

// Le radical et ce qu'il garde pour les cellules : découpé selon le motif de l'infinitif.
struct Decoupe {
    enum class Refus { Aucun, Terminaison, Forme };
    Texte verbe;     // le verbe tapé
    Texte verbeType; // le verbe du modèle, qui donne le sens des formes entières
    Texte radical;
    Texte term2;   // la lettre doublée, ou ce qui suit la voyelle qui change
    Texte voyelle; // la voyelle que le modèle change, quand le verbe ne l'a pas
    Refus refus = Refus::Forme;
    bool valable() const { return refus == Refus::Aucun; }
};

Decoupe Decouper(const Texte &verbe, const Texte &motif, const Texte &verbeType)
{
    Decoupe d;
    d.verbe = verbe;
    d.verbeType = verbeType;
    const bool parenthese = motif.contains(uint('('));
    const bool crochet = motif.contains(uint('['));
    // La terminaison du motif, ses marques ôtées : le verbe doit finir par elle, aux accents et à la casse
    // près, sans quoi ses formes ne voudraient rien dire (finir sur chanter).
    const Texte fin = parenthese ? Apres(motif, uint(')')) : crochet ? Apres(motif, uint(']')) : motif;
    if (verbe.size() < fin.size() || !Lettres(verbe).endsWith(Lettres(fin))) {
        d.refus = Decoupe::Refus::Terminaison;
        return d;
    }
    if (!parenthese) {
        // Un verbe qui n'est que la terminaison du modèle (« er ») n'a pas de radical : ses formes ne
        // seraient pas des mots. Seul un modèle dont le motif est le verbe entier (aller) s'en passe.
        const qsizetype longueur = verbe.size() - fin.size();
        if (longueur < ((crochet || verbeType.size() > fin.size()) ? 1 : 0))
            return d;
        d.radical = verbe.first(longueur);
        if (crochet)
            d.term2 = Texte{verbe.at(longueur - 1)};
        d.refus = Decoupe::Refus::Aucun;
        return d;
    }
    const Texte term1 = Avant(motif, uint('('));
    const Texte radical = verbe.first(verbe.size() - fin.size());
    // La dernière occurrence de la voyelle qui change, comparée en lettres du lexique (cède se tape aussi
    // CÉDER ou ceder) ; il n'y en a peut-être aucune.
    const QByteArray voyelle = Lettres(term1);
    qsizetype ind = radical.size() - term1.size();
    while (ind >= 0 && Lettres(radical.mid(ind, term1.size())) != voyelle)
        --ind;
    if (ind < 0 || term1.isEmpty()) {
        d.voyelle = term1;
        return d;
    }
    d.term2 = radical.mid(ind + term1.size());
    d.radical = radical.first(ind);
    d.refus = Decoupe::Refus::Aucun;
    return d;
}

// Une forme entière est celle du verbe du modèle ; pour un autre verbe, le même changement : ce que la forme
// partage au début avec le verbe du modèle reste, le verbe tapé perd autant de lettres finales que le verbe
// du modèle, puis reçoit le reste de la forme (ouvrir, ouvert : offrir, offert).
Texte FormeEntiere(const Decoupe &d, const Texte &entiere)
{
    qsizetype commun = 0;
    while (commun < d.verbeType.size() && commun < entiere.size() &&
           d.verbeType.at(commun) == entiere.at(commun))
        ++commun;
    const qsizetype perdues = d.verbeType.size() - commun;
    if (d.verbe.size() < perdues)
        return entiere;
    return d.verbe.first(d.verbe.size() - perdues) + entiere.mid(commun);
}

// La forme d'une cellule, ou rien quand elle commence par « - ».
bool Forme(const Decoupe &d, const Texte &cellule, Texte &forme)
{
    if (!cellule.isEmpty() && cellule.first() == uint('-'))
        return false;
    if (!cellule.isEmpty() && cellule.first() == uint('#')) {
        forme = FormeEntiere(d, cellule.mid(1));
        return true;
    }
    forme = d.radical;
    if (cellule.contains(uint('('))) {
        forme += Avant(cellule, uint('('));
        forme += d.term2;
        forme += Apres(cellule, uint(')'));
    } else if (cellule.contains(uint('['))) {
        forme += d.term2;
        forme += Apres(cellule, uint(']'));
    } else {
        forme += cellule;
    }
    return true;
}

// Les participes passés irréguliers des familles de la table : le modèle en donne un autre (inclu, circonci).
const std::pair<const char *, const char *> ParticipesIrreguliers[] = {
    {"inclure", "inclus"}, {"occlure", "occlus"}, {"reclure", "reclus"}, {"circoncire", "circoncis"}};

// Les verbes dont le participe passé reste invariable (ils ne se construisent jamais avec un complément
// d'objet direct) : sur un modèle dont le verbe type a un participe invariable, les autres verbes accordent
// le leur (protéger sur siéger : protégée, protégés, protégées ; endormir sur dormir).
const char *const ParticipesInvariables[] = {
    "siéger",      "dormir",      "redormir",  "défaillir", "faillir",  "suffire",
    "nuire",       "entre-nuire", "luire",     "reluire",   "mentir",   "rire",
    "sourire",     "plaire",      "complaire", "déplaire",  "pouvoir",  "falloir",
    "pleuvoir",    "repleuvoir",  "bruire",    "seoir",     "messeoir", "paraître",
    "comparaître", "disparaître", "sembler",   "exceller",  "succéder", "ressembler"};

bool ParticipeInvariable(const QString &verbe)
{
    for (const char *v : ParticipesInvariables)
        if (verbe == QString::fromUtf8(v))
            return true;
    return false;
}

QString ParticipeIrregulier(const QString &verbe)
{
    for (const auto &[infinitif, participe] : ParticipesIrreguliers)
        if (verbe == QString::fromUtf8(infinitif))
            return QString::fromUtf8(participe);
    return {};
}

Decoupe DecouperSelon(const QString &verbe, int NumConjug)
{
    const ModeleConjugaison &modele = conjug[std::size_t(NumConjug - PremierModele)];
    return Decouper(EnCaracteres(verbe), EnCaracteres(modele[0]),
                    EnCaracteres(VerbeDuModele[std::size_t(NumConjug - PremierModele)]));
}

bool ModeleConnu(int modele)
{
    return modele >= PremierModele && modele <= DernierModele;
}
} // namespace

int ConjugBis(int modele)
{
    switch (modele) {
    case 6: return 97;
    case 34: return 98;
    case 38: return 99;
    case 43: return 102;
    case 44: return 100;
    case 51: return 96;
    case 53: return 103;
    case 56: return 104;
    case 58: return 101;
    default: return 0;
    }
}

namespace {
// La forme d'une cellule pour ce verbe. Le participe passé (cellules 47 à 50) s'accorde quand le verbe le
// veut, même si celui du verbe type ne s'accorde pas ; un participe irrégulier de la famille prend la place
// de celui du modèle.
bool FormeDeLaCellule(const Decoupe &d, const QString &verbe, int NumConjug, int cellule, Texte &forme)
{
    const ModeleConjugaison &modele = conjug[std::size_t(NumConjug - PremierModele)];
    constexpr int Masculin = 47;
    if (cellule < Masculin)
        return Forme(d, EnCaracteres(modele[std::size_t(cellule)]), forme);
    const QString type = NomDuModele(NumConjug);
    const QString irregulier = ParticipeIrregulier(verbe);
    Texte masculin;
    if (!irregulier.isEmpty())
        masculin = EnCaracteres(irregulier);
    else if (!Forme(d, EnCaracteres(modele[Masculin]), masculin))
        return false;
    const bool invariableDuType = QByteArrayView(modele[48]) == "-" && QByteArrayView(modele[49]) == "-" &&
                                  QByteArrayView(modele[50]) == "-";
    const bool accorder =
        !irregulier.isEmpty() || (invariableDuType && verbe != type && !ParticipeInvariable(verbe));
    if (!accorder)
        return Forme(d, EnCaracteres(modele[std::size_t(cellule)]), forme);
    // Masculin singulier, féminin singulier, masculin pluriel (inchangé après s ou x), féminin pluriel.
    const bool finEnS = !masculin.isEmpty() && (masculin.last() == uint('s') || masculin.last() == uint('x'));
    forme = masculin;
    switch (cellule) {
    case 48: forme += EnCaracteres("e"); break;
    case 49:
        if (!finEnS)
            forme += EnCaracteres("s");
        break;
    case 50: forme += EnCaracteres("es"); break;
    default: break;
    }
    return true;
}

// Le verbe développé sur une ligne de la table ; un refus nomme le modèle que l'utilisateur a tapé.
ResultatAjout Developper(const QString &verbe, int NumConjug, int modeleTape)
{
    ResultatAjout resultat;
    if (!ModeleConnu(NumConjug)) {
        resultat.message = QStringLiteral("Le modèle de conjugaison %1 n'existe pas.").arg(NumConjug);
        return resultat;
    }
    const Decoupe d = DecouperSelon(verbe, NumConjug);
    if (d.refus == Decoupe::Refus::Terminaison) {
        resultat.message = NeSeTerminePasComme(verbe, modeleTape);
        return resultat;
    }
    if (!d.valable()) {
        resultat.message = NeConvientPas(verbe, modeleTape, EnChaine(d.voyelle));
        return resultat;
    }
    QString infinitif = verbe;
    if (NumConjug == 51)
        infinitif = EnChaine(d.radical) + QStringLiteral("eoir");
    else if (NumConjug == 96)
        infinitif = EnChaine(d.radical) + QStringLiteral("oir");
    resultat.lignes << LigneDuLexique(infinitif);
    for (int cellule = 1; cellule < NbCellules; ++cellule) {
        Texte forme;
        if (FormeDeLaCellule(d, verbe, NumConjug, cellule, forme))
            resultat.lignes << LigneDuLexique(EnChaine(forme));
    }
    return resultat;
}
} // namespace

ResultatAjout Aboutir(const QString &verbe, int NumConjug)
{
    return Developper(verbe, NumConjug, NumConjug);
}

QByteArray FormeNormalisee(const QString &verbe, int NumConjug, int cellule)
{
    if (!ModeleConnu(NumConjug) || cellule < 1 || cellule >= NbCellules)
        return {};
    const Decoupe d = DecouperSelon(verbe, NumConjug);
    Texte forme;
    if (!d.valable() || !FormeDeLaCellule(d, verbe, NumConjug, cellule, forme))
        return {};
    return Majusculer(EnChaine(forme));
}

QString ModelesDeConjugaison()
{
    QStringList modeles;
    for (int m = PremierModele; m <= DernierModeleTape; ++m)
        modeles << QStringLiteral("%1 %2").arg(m).arg(NomDuModele(m));
    return modeles.join(QStringLiteral(", "));
}

namespace {
ResultatAjout AnalyserSansPronom(const QString &saisie);

// Un verbe pronominal tapé avec son pronom (« se souvenir », « s'asseoir », « s’asseoir ») : le pronom, ou
// rien. Il n'entre pas dans un mot croisé ; le verbe se conjugue sans lui.
QString Pronom(const QString &saisie)
{
    const QString debut = saisie.trimmed().toLower();
    // « s'en aller » : « en » part avec le pronom, le verbe est « aller ».
    for (const QString &pronom :
         {QStringLiteral("se "), QStringLiteral("s'en "), QStringLiteral("s\u2019en "), QStringLiteral("s'"),
          QStringLiteral("s\u2019")})
        if (debut.startsWith(pronom) && debut.size() > pronom.size())
            return saisie.trimmed().left(pronom.size());
    return {};
}
} // namespace

ResultatAjout AnalyserAjout(const QString &saisieTapee)
{
    ResultatAjout resultat;
    if (saisieTapee.isEmpty())
        return resultat;
    QString saisie = saisieTapee;
    QString remarque;
    if (saisie.contains(QLatin1Char('/'))) {
        if (const QString pronom = Pronom(saisie); !pronom.isEmpty()) {
            saisie = saisie.trimmed().mid(pronom.size());
            remarque = QStringLiteral("« %1 » se conjugue sans son pronom « %2 », qui n'entre pas dans une "
                                      "grille : les formes du verbe « %3 » sont ajoutées.")
                           .arg(saisieTapee.trimmed().section(QLatin1Char('/'), 0, 0), pronom.trimmed(),
                                saisie.section(QLatin1Char('/'), 0, 0));
        }
    }
    resultat = AnalyserSansPronom(saisie);
    if (resultat.message.isEmpty() && !remarque.isEmpty())
        resultat.remarque =
            resultat.remarque.isEmpty() ? remarque : remarque + QLatin1Char('\n') + resultat.remarque;
    return resultat;
}

namespace {
ResultatAjout AnalyserSansPronom(const QString &saisie)
{
    ResultatAjout resultat;
    const QString ori = NettoyerSaisie(saisie);
    const qsizetype barre = ori.indexOf(QLatin1Char('/'));
    // Un mot sans lettre, ou qui garde un caractère sans place dans un mot, n'entre pas dans la liste.
    if (const QString refus = RefusDuMot(barre < 0 ? saisie : saisie.left(saisie.indexOf(QLatin1Char('/'))));
        !refus.isEmpty()) {
        resultat.message = refus.at(0).toUpper() + refus.mid(1);
        return resultat;
    }
    if (barre < 0) {
        resultat.lignes << LigneDuLexique(ori);
        return resultat;
    }
    bool numerique = false;
    const int numConjug = ori.mid(barre + 1).toInt(&numerique, 10);
    if (!numerique) {
        resultat.message = QStringLiteral("Le numéro de conjugaison doit être numérique");
        return resultat;
    }
    if (numConjug < PremierModele || numConjug > DernierModeleTape) {
        resultat.message = QStringLiteral("Le numéro de conjugaison doit être compris entre 3 et 95");
        return resultat;
    }
    // Les règles du modèle lisent le verbe en minuscules, quelle que soit la casse tapée (ASSEOIR, Céder).
    QString verbe = ori.left(barre).toLower();
    if (numConjug == 51 || numConjug == 52) {
        // « assoir » s'écrit aussi « asseoir », « sursoir » « surseoir » (l'orthographe de 1990) : le modèle
        // part de la seconde graphie.
        Texte lettres = EnCaracteres(verbe);
        const qsizetype n = lettres.size();
        // Le caractère de rang n − 3 (compté depuis 1) : « assoir » n'y a pas de « e », « asseoir » si.
        if (n >= 4 && lettres.at(n - 4) != uint('e') && verbe.endsWith(QStringLiteral("soir")))
            verbe = EnChaine(lettres.first(n - 3)) + QStringLiteral("eoir");
    }
    if (const QString famille = RefusDeLaFamille(verbe, numConjug); !famille.isEmpty()) {
        resultat.message = famille;
        return resultat;
    }
    resultat = Aboutir(verbe, numConjug);
    // Surseoir s'écrit aussi sursoir (l'orthographe de 1990) : les deux infinitifs entrent au lexique.
    if (numConjug == 52 && resultat.message.isEmpty() && verbe.endsWith(QStringLiteral("eoir")))
        resultat.lignes.insert(1, LigneDuLexique(verbe.chopped(4) + QStringLiteral("oir")));
    if (const int bis = ConjugBis(numConjug); bis != 0 && resultat.message.isEmpty()) {
        const ResultatAjout second = Developper(verbe, bis, numConjug);
        if (!second.message.isEmpty())
            return {{}, second.message, {}};
        resultat.lignes += second.lignes;
    }
    if (resultat.message.isEmpty())
        resultat.remarque = NoteDeLaFamille(verbe, numConjug);
    return resultat;
}
} // namespace
