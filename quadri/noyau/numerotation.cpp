/*
 * Turns row and column numbers into the labels shown to the reader, then builds spoken or written
 * descriptions of cells from them. ConversionChiffre is the base: PlaceDeCase calls it once for
 * the row and once for the column, and DescriptionDeCase extends that place with the content and
 * the direction. Numbers count from 1, and nothing here keeps any state.
 */
#include "numerotation.h"

#include "typesgrille.h"

#include <algorithm>

const std::array<QString, 21> ChiffresRomains = {QString(),
                                                 QStringLiteral("I"),
                                                 QStringLiteral("II"),
                                                 QStringLiteral("III"),
                                                 QStringLiteral("IV"),
                                                 QStringLiteral("V"),
                                                 QStringLiteral("VI"),
                                                 QStringLiteral("VII"),
                                                 QStringLiteral("VIII"),
                                                 QStringLiteral("IX"),
                                                 QStringLiteral("X"),
                                                 QStringLiteral("XI"),
                                                 QStringLiteral("XII"),
                                                 QStringLiteral("XIII"),
                                                 QStringLiteral("XIV"),
                                                 QStringLiteral("XV"),
                                                 QStringLiteral("XVI"),
                                                 QStringLiteral("XVII"),
                                                 QStringLiteral("XVIII"),
                                                 QStringLiteral("XIX"),
                                                 QStringLiteral("XX")};

QString ConversionChiffre(std::int32_t TypeNb, std::int32_t Nombre)
{
    // Both bounds guard the table: index 0 holds an empty string and 20 is the last entry, so 21
    // in Roman style falls through to the last line and gives "21".
    if (TypeNb == EnChiffresRomains && Nombre >= 1 && Nombre <= 20)
        return ChiffresRomains[static_cast<std::size_t>(Nombre)];
    // Capital A is code 65, hence the 64: 3 gives 67, which is C. The limit of 26 stops at Z.
    if (TypeNb == EnLettres && Nombre >= 1 && Nombre <= 26)
        return QString(QChar(64 + Nombre));
    return QString::number(Nombre);
}

QString PlaceDeCase(std::int32_t ligne, std::int32_t colonne, std::int32_t ChifLigs, std::int32_t ChifCols)
{
    return QStringLiteral("ligne %1, colonne %2")
        .arg(ConversionChiffre(ChifLigs, ligne), ConversionChiffre(ChifCols, colonne));
}

QString DescriptionDeCase(std::int32_t ligne, std::int32_t colonne, std::int32_t ChifLigs,
                          std::int32_t ChifCols, QChar contenu, bool noire, OrienType sens)
{
    QString place = PlaceDeCase(ligne, colonne, ChifLigs, ChifCols);
    // The place starts with the fixed word "ligne", so index 0 exists whatever the numbers are.
    place[0] = place.at(0).toUpper();
    if (noire)
        return place + QStringLiteral(" : case noire");
    // The direction serves as the index, so this order must follow the values of OrienType. The
    // clamp below keeps an out-of-range value inside the table: 7 would read as the last entry.
    static const char *const Sens[] = {"vers la gauche", "vers le haut", "vers la droite", "vers le bas"};
    const QString quoi = contenu == QLatin1Char(' ') ? QStringLiteral("vide") : QString(contenu);
    return place + QStringLiteral(" : %1, %2").arg(quoi, QLatin1String(Sens[std::clamp(int(sens), 0, 3)]));
}
