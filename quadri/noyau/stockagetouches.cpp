/*
 * Loads and saves the key map through QSettings, one integer for each entry of EntreesCarte, which
 * pairs a value name with a member of CarteTouches. Reading and writing walk that same table, so
 * the stored names cannot drift apart. Loading takes each value on its own and leaves the variable
 * alone when it is absent or unusable, so the map must already hold usable codes before it is
 * loaded.
 */
#include "stockagetouches.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
const QString Cle = QStringLiteral("Quadri");

// Une valeur lue compte seulement si c'est un entier de 32 bits ; sinon elle est comme absente.
bool LireEntier32(const QVariant &valeur, std::int32_t &resultat)
{
    bool ok = false;
    qlonglong n = 0;
    switch (valeur.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: n = valeur.toLongLong(&ok); break;
    // An INI file gives its values back as text, hence this case. Only decimal digits with an
    // optional sign pass: " 144 " is read, "0x90" is not.
    case QMetaType::QString: {
        const QString texte = valeur.toString().trimmed();
        n = texte.toLongLong(&ok, 10);
        break;
    }
    default: return false;
    }
    // Une valeur DWORD du registre se lit sans signe : elle reste un entier de 32 bits.
    if (!ok || n < qlonglong(INT32_MIN) || n > qlonglong(UINT32_MAX))
        return false;
    // Passing through the unsigned type folds the upper half onto the negative numbers: 4294967295
    // becomes -1, and -1 stays -1.
    resultat = std::int32_t(std::uint32_t(n));
    return true;
}

std::unique_ptr<QSettings> Ouvrir(const QString &fichier)
{
    return OuvrirReglages(fichier, QStringLiteral("Software"));
}

bool Ecrire(const QString &fichier, const CarteTouches &carte, QString &erreur)
{
    auto reglages = Ouvrir(fichier);
    reglages->beginGroup(Cle);
    for (const EntreeCarte &entree : EntreesCarte)
        reglages->setValue(QLatin1String(entree.nomValeur), carte.*entree.variable);
    reglages->endGroup();
    // setValue reports no failure by itself; sync forces the write now, so that the status read
    // next tells whether it succeeded.
    reglages->sync();
    if (reglages->status() == QSettings::NoError)
        return true;
    erreur =
        QStringLiteral("La carte des touches n'a pas pu être enregistrée dans « %1 ». Elle vaut pour cette "
                       "session seulement.")
            .arg(reglages->fileName());
    return false;
}
} // namespace

std::unique_ptr<QSettings> OuvrirReglages(const QString &fichier, const QString &cleWindows)
{
#ifdef Q_OS_WIN
    if (fichier.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + cleWindows,
                                           QSettings::NativeFormat);
#else
    Q_UNUSED(cleWindows);
#endif
    return std::make_unique<QSettings>(fichier, QSettings::IniFormat);
}

StockageTouches::StockageTouches(const QString &fichier)
    : fichier_(fichier)
{
#ifndef Q_OS_WIN
    // The path is settled once here, so emplacement() names the real file. Under Windows it stays
    // empty, which OuvrirReglages takes as the registry.
    if (fichier_.isEmpty())
        fichier_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                   QStringLiteral("/Quadri/Quadri.ini");
#endif
}

bool StockageTouches::ChargerRegistre(CarteTouches &carte) const
{
    auto reglages = Ouvrir(fichier_);
    // This tells a map never saved, which gives false, from a partial one, which gives true even
    // if some values are unusable.
    if (!reglages->childGroups().contains(Cle))
        return false;
    reglages->beginGroup(Cle);
    for (const EntreeCarte &entree : EntreesCarte) {
        std::int32_t code = 0;
        const QString nom = QLatin1String(entree.nomValeur);
        if (reglages->contains(nom) && LireEntier32(reglages->value(nom), code))
            carte.*entree.variable = code;
    }
    reglages->endGroup();
    return true;
}

bool StockageTouches::CreerRegistre(CarteTouches &carte, QString &erreur) const
{
    carte = CarteTouches::ParDefaut();
    return Ecrire(fichier_, carte, erreur);
}

bool StockageTouches::ModifierRegistre(const CarteTouches &carte, QString &erreur) const
{
    return Ecrire(fichier_, carte, erreur);
}
