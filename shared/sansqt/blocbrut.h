#pragma once

// Les lignes d'un bloc du lexique et le masque qui les choisit, en octets, sans Qt.
#include "lignebrute.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// Le mot convient quand chaque lettre du masque est la même, à la même place, que celle du mot ;
// les places au-delà du masque ne sont pas comparées (la longueur est celle de la ligne du lexique).
inline bool MotConvientAuMasqueBrut(std::string_view mot, std::string_view masque,
                                    std::int64_t lettresDuMasque)
{
    std::int64_t accord = 0;
    const size_t n = std::min(mot.size(), masque.size());
    for (size_t i = 0; i < n; ++i)
        if (masque[i] != ' ' && masque[i] == mot[i])
            ++accord;
    return accord == lettresDuMasque;
}

// Chaque ligne du bloc trouvé par dichotomie, son nombre lu : faux dès qu'une ligne n'en est pas une (sans
// nombre, d'une autre longueur, ou dont le mot ne s'accorde pas à son nombre). Rendre faux ne rend rien : la
// lecture ligne à ligne dira pourquoi, avec le numéro de la ligne.
template <class Traiter> bool LignesDuBloc(std::string_view bloc, std::int32_t longueur, Traiter &&traiter)
{
    // Des lignes de quelques octets : lues octet par octet, d'un trait, plutôt qu'un appel de recherche par
    // ligne. Le cas de toutes les lignes d'un lexique sain (chiffres, tabulation, mot, CR LF) est lu ici ;
    // toute autre forme passe par LireLongueurBrute, qui fait foi.
    const char *c = bloc.data();
    const char *const fin = c + bloc.size();
    // Le début de chaque ligne du bloc : la longueur en décimal et la tabulation.
    const std::string prefixe = longueur > 0 ? std::to_string(longueur) + '\t' : std::string();
    const size_t pleine = prefixe.size() + size_t(std::max(longueur, 0));
    while (c < fin) {
        // Presque toutes les lignes : ce début, le mot sans saut de ligne, puis CR LF, ou LF après un mot qui
        // ne finit pas par CR (que la lecture ligne à ligne ôterait).
        if (!prefixe.empty() && size_t(fin - c) > pleine && std::string_view(c, prefixe.size()) == prefixe) {
            const char *apres = c + pleine;
            const std::string_view mot(c + prefixe.size(), pleine - prefixe.size());
            const bool crlf = apres[0] == '\r' && apres + 1 < fin && apres[1] == '\n';
            const bool lf = apres[0] == '\n' && (mot.empty() || mot.back() != '\r');
            // Ni CR ni saut de ligne dans le mot : octet à octet sans branchement, que le compilateur
            // vectorise.
            bool sansFin = true;
            for (const char x : mot)
                sansFin &= (x != '\r') & (x != '\n');
            if ((crlf || lf) && sansFin) {
                traiter(mot);
                c = apres + (crlf ? 2 : 1);
                continue;
            }
        }
        const char *debut = c;
        std::int32_t nombre = 0;
        int chiffres = 0;
        for (; c < fin && *c >= '0' && *c <= '9' && chiffres < 9; ++c, ++chiffres)
            nombre = nombre * 10 + (*c - '0');
        const bool simple = chiffres > 0 && c < fin && *c == '\t';
        while (c < fin && *c != '\n')
            ++c;
        std::string_view ligne(debut, size_t(c - debut));
        if (c < fin)
            ++c;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (!simple && !LireLongueurBrute(ligne, nombre))
            return false;
        const std::string_view mot = simple ? ligne.substr(size_t(chiffres) + 1) : IsolerMotBrut(ligne);
        if (nombre != longueur || !MotAccordeBrut(mot, nombre))
            return false;
        traiter(mot);
    }
    return true;
}
