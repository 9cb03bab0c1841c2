#pragma once

// Une ligne du lexique lue en octets, sans Qt : ce que l'outil « lexique » lit avant d'avoir chargé Qt Core.
#include <cstdint>
#include <string_view>

// Le nombre écrit avant la première tabulation, s'il est un entier décimal (signe admis) sur 32 bits ;
// faux pour une ligne sans tabulation.
inline bool IsolerNumBrut(std::string_view ligne, std::int32_t &nombre)
{
    // Sans tabulation, la ligne n'a pas de longueur : « 5 » seul n'en est pas une.
    const size_t fin = ligne.find('\t');
    if (fin == std::string_view::npos)
        return false;
    const std::string_view texte = ligne.substr(0, fin);
    size_t i = 0;
    bool negatif = false;
    if (!texte.empty() && (texte[0] == '+' || texte[0] == '-')) {
        negatif = texte[0] == '-';
        i = 1;
    }
    if (i == texte.size())
        return false;
    std::int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c < '0' || c > '9')
            return false;
        valeur = valeur * 10 + (c - '0');
        if (valeur > std::int64_t(INT32_MAX) + 1)
            return false;
    }
    if (negatif)
        valeur = -valeur;
    if (valeur > INT32_MAX || valeur < INT32_MIN)
        return false;
    nombre = static_cast<std::int32_t>(valeur);
    return true;
}

// Le nombre en tête d'une ligne, lu d'un trait pour le cas courant (des chiffres puis la tabulation) ;
// tout autre cas passe par IsolerNumBrut, qui fait foi.
inline bool LireLongueurBrute(std::string_view ligne, std::int32_t &nombre)
{
    const char *c = ligne.data();
    const char *fin = c + ligne.size();
    std::int32_t n = 0;
    int chiffres = 0;
    for (; c < fin && *c >= '0' && *c <= '9' && chiffres < 9; ++c, ++chiffres)
        n = n * 10 + (*c - '0');
    if (chiffres > 0 && c < fin && *c == '\t') {
        nombre = n;
        return true;
    }
    return IsolerNumBrut(ligne, nombre);
}

// Tout ce qui suit la première tabulation ; la ligne entière quand elle n'en a pas.
inline std::string_view IsolerMotBrut(std::string_view ligne)
{
    const size_t tab = ligne.find('\t');
    return tab == std::string_view::npos ? ligne : ligne.substr(tab + 1);
}

// Le mot d'une ligne s'accorde à son nombre : autant d'octets que le nombre le dit, et aucun retour chariot
// (CR) dedans, reste de fins de ligne CR CR LF ou CR seul. Une ligne qui ne s'accorde pas n'est prise ni par
// le remplissage, ni par les comptes, ni par « lexique » ; seule l'aide du lexique la montre, telle
// qu'écrite.
inline bool MotAccordeBrut(std::string_view mot, std::int32_t nombre)
{
    if (nombre < 0 || mot.size() != size_t(nombre))
        return false;
    for (const char c : mot)
        if (c == '\r')
            return false;
    return true;
}
