#pragma once

#include "cartetouches.h"

#include <QString>
#include <memory>

class QSettings;

// Le magasin des réglages de l'utilisateur : le fichier donné ; sous Windows, sans fichier, le registre
// sous HKEY_CURRENT_USER\\« cleWindows ».
std::unique_ptr<QSettings> OuvrirReglages(const QString &fichier, const QString &cleWindows);

// Là où la carte des touches est gardée pour l'utilisateur : sous Windows la clé « Software\Quadri » de
// HKEY_CURRENT_USER ; ailleurs le groupe « Quadri » d'un fichier de réglages personnel, Quadri/Quadri.ini
// dans le dossier de configuration de l'utilisateur. Quinze entiers de 32 bits, « ToucheSuppr » … «
// ToucheFl2Pave ».
class StockageTouches {
public:
    // Sans fichier donné, l'emplacement de l'utilisateur ; les tests en donnent un à eux.
    explicit StockageTouches(const QString &fichier = QString());

    // Vrai quand la clé existe : chaque valeur présente et entière remplace la variable, les autres la
    // laissent.
    bool ChargerRegistre(CarteTouches &carte) const;
    // La carte par défaut, puis son enregistrement (la clé est créée). Faux, avec la raison, si l'écriture
    // échoue ; la carte en mémoire reste bonne.
    bool CreerRegistre(CarteTouches &carte, QString &erreur) const;
    // Enregistre la carte dans la clé.
    bool ModifierRegistre(const CarteTouches &carte, QString &erreur) const;

    QString emplacement() const { return fichier_; }

private:
    QString fichier_;
};
