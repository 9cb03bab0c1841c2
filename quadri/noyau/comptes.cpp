#include "comptes.h"

#include <QLocale>

ZonesDeLaCase ZonesDeLaCaseActive(const ContenuGrille &grille, std::int32_t caseActive)
{
    if (caseActive < 0 || std::size_t(caseActive) >= grille.noires.size())
        return {};
    if (grille.noires[std::size_t(caseActive)])
        return {true, {}, {}};
    BornesZone bornes;
    return {false, RechercherMasque(grille, caseActive, Horiz, Droite, bornes),
            RechercherMasque(grille, caseActive, Verti, Bas, bornes)};
}

QString TexteDesComptes(const ZonesDeLaCase &zones, const std::function<qint64(const QString &)> &compter)
{
    if (zones.noire)
        return QStringLiteral("Case noire");
    const QLocale francais(QLocale::French, QLocale::France);
    const auto zone = [&](const char *sens, const QString &masque) {
        QString texte =
            QStringLiteral("%1 : %2 — ")
                .arg(QLatin1String(sens), QString(masque).replace(QLatin1Char(' '), QLatin1Char('?')));
        if (masque.size() < 2)
            return texte + QStringLiteral("case seule");
        const qint64 nombre = compter(masque);
        if (nombre < 0)
            return texte + QStringLiteral("…");
        return texte + francais.toString(nombre) +
               (nombre > 1 ? QStringLiteral(" mots") : QStringLiteral(" mot"));
    };
    return zone("Horizontal", zones.horizontale) + QStringLiteral(" · ") + zone("Vertical", zones.verticale);
}
