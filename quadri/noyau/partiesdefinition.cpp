/*
 * Splits the definition text of a row or column into one part per zone, and lists the rows and
 * columns where the two counts differ. PartiesPourLesZones tries a kept split first, then spaced
 * dashes, then sentences, and the first one that applies settles the result.
 * DesaccordsDesDefinitions counts the zones of each row and column, runs that split on the text
 * and has DesaccordEnClair word each mismatch.
 */
#include "partiesdefinition.h"

#include "numerotation.h"
#include "zonesnumerotees.h"

#include <QRegularExpression>

const QString SeparateurDeParties = QStringLiteral(" – ");

namespace {
QStringList Rognees(QStringList morceaux)
{
    for (QString &m : morceaux)
        m = m.trimmed();
    return morceaux;
}
} // namespace

bool DecoupageValable(const QString &texte, const QStringList &parties)
{
    // The comparison is exact, so an edited text drops its kept split. An empty list would also
    // join to an empty text, hence the first test.
    return !parties.isEmpty() && parties.join(SeparateurDeParties) == texte;
}

PartiesDeDefinition PartiesPourLesZones(const QString &texte, int zones, const QStringList &retenues)
{
    PartiesDeDefinition p;
    const QString rogne = texte.trimmed();
    // A blank text leaves nombre at 0 and accord at true, so an unwritten definition is never
    // reported, whatever the zone count.
    if (rogne.isEmpty()) {
        for (int i = 0; i < zones; ++i)
            p.parties << QString();
        return p;
    }
    // Three pieces for 3 zones give 3 trimmed parts; three pieces for 2 zones give nombre 3,
    // accord false and the whole text as the single part.
    const auto partage = [&](const QStringList &morceaux, const QString &separateur) {
        p.nombre = int(morceaux.size());
        p.accord = p.nombre == zones;
        if (p.accord && zones > 1) {
            p.parties = Rognees(morceaux);
            p.separateur = separateur;
        } else {
            p.parties = QStringList{rogne};
        }
        return p;
    };
    // Le découpage retenu l'emporte : une partie peut elle-même porter « – ».
    if (DecoupageValable(texte, retenues))
        return partage(retenues, SeparateurDeParties);
    // Le tiret entre espaces, ordinaires ou insécables : un texte déjà composé (un ipuz, le nôtre
    // exporté) se découpe comme celui qu'on a tapé.
    static const QRegularExpression tiret(QStringLiteral("[ \u00A0\u202F]–[ \u00A0\u202F]"));
    const QStringList tirets = rogne.split(tiret);
    // One dash is enough to rule out sentences: "A – B. C" for 3 zones counts 2 parts and
    // disagrees.
    if (tirets.size() > 1)
        return partage(tirets, SeparateurDeParties);
    const QStringList phrases = rogne.split(QStringLiteral(". "));
    // With 3 zones, "A. B" gives nombre 2 and no accord.
    if (zones <= 1 || phrases.size() != zones) {
        // Une seule zone prend tout le texte, phrases comprises.
        p.nombre = zones == 1 ? 1 : int(phrases.size());
        p.accord = p.nombre == zones;
        p.parties = QStringList{rogne};
        return p;
    }
    return partage(phrases, QStringLiteral(". "));
}

QString DesaccordEnClair(int parties, int mots)
{
    const QString lesParties =
        parties == 1 ? QStringLiteral("1 partie") : QStringLiteral("%1 parties").arg(parties);
    const QString lesMots = mots == 0   ? QStringLiteral("aucun mot")
                            : mots == 1 ? QStringLiteral("1 mot")
                                        : QStringLiteral("%1 mots").arg(mots);
    return QStringLiteral("%1 pour %2").arg(lesParties, lesMots);
}

QStringList DesaccordsDesDefinitions(const DocumentGrille &document)
{
    const std::vector<ZoneNumerotee> zones = ZonesNumerotees(document);
    const ReglagesGrille &r = document.reglages;
    QStringList desaccords;
    for (const bool horizontal : {true, false}) {
        const QStringList &textes = horizontal ? document.definitionsH : document.definitionsV;
        const QList<QStringList> &retenues = horizontal ? document.partiesH : document.partiesV;
        const int rangees = horizontal ? r.NbLigs : r.NbCols;
        for (int rang = 0; rang < rangees; ++rang) {
            int dansLaRangee = 0;
            for (const ZoneNumerotee &z : zones)
                dansLaRangee += z.horizontale == horizontal && (horizontal ? z.ligne : z.colonne) == rang;
            // value() yields an empty entry past the end of a list, so a missing definition reads
            // as blank.
            const PartiesDeDefinition p =
                PartiesPourLesZones(textes.value(rang), dansLaRangee, retenues.value(rang));
            if (!p.accord)
                desaccords << QStringLiteral("%1 %2 : %3")
                                  .arg(horizontal ? QStringLiteral("ligne") : QStringLiteral("colonne"),
                                       ConversionChiffre(horizontal ? r.ChifLigs : r.ChifCols, rang + 1),
                                       DesaccordEnClair(p.nombre, dansLaRangee));
        }
    }
    return desaccords;
}
