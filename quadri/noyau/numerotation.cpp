#include "numerotation.h"

#include "typesgrille.h"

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
    if (TypeNb == EnChiffresRomains && Nombre >= 1 && Nombre <= 20)
        return ChiffresRomains[static_cast<std::size_t>(Nombre)];
    if (TypeNb == EnLettres && Nombre >= 1 && Nombre <= 26)
        return QString(QChar(64 + Nombre));
    return QString::number(Nombre);
}
