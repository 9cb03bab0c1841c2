#!/usr/bin/env bash
# Installe ce qu'il faut, construit les programmes et lance l'éditeur de grilles.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${QUADRI_CONSTRUCTION:-$racine/build}"

. "$racine/scripts/outils.sh"
bash "$racine/scripts/dependances.sh" construction

# Le dossier commun du lexique, partagé par tous les utilisateurs de la machine (groupe users).
dossier_commun="${QUADRI_DOSSIER_COMMUN:-/var/lib/quadri/}"
if [ ! -d "$dossier_commun" ]; then
    if [ -n "${QUADRI_DOSSIER_COMMUN:-}" ]; then
        mkdir -p "$dossier_commun"
    else
        en_root install -d -m 2775 -g users "$dossier_commun"
    fi
    echo "dossier commun créé : $dossier_commun"
fi
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$construction" --parallel

# Le lexique par défaut, fait de la liste de mots française de Debian, quand le dossier commun n'en a pas.
# Le même programme que celui du paquet : en root, le lexique est fait à part puis mis en place par le seul
# descripteur du dossier commun, sans jamais suivre un nom qu'un membre du groupe aurait posé ou échangé.
# Un dossier commun que root a fait lien vers le dossier de l'administrateur : ce seul pas est lu ici, comme
# dans le paquet ; lexique-par-defaut, en root, ne suit ensuite aucun lien.
if [ -L "${dossier_commun%/}" ] && [ "$(stat -c %u "${dossier_commun%/}")" = 0 ]; then
    cible=$(readlink "${dossier_commun%/}")
    case "$cible" in
    /*) dossier_commun="$cible/" ;;
    *) dossier_commun="$(dirname "${dossier_commun%/}")/$cible/" ;;
    esac
fi
lexique_commun="${dossier_commun%/}/MotsCroisés.txt"
if [ ! -f "$lexique_commun" ] || [ -L "$lexique_commun" ]; then
    echo "création du lexique par défaut depuis /usr/share/dict/french"
    par_defaut=("$construction/bin/lexique-par-defaut" "$construction/bin/lexique" "$dossier_commun"
        /usr/share/dict/french)
    if [ -w "$dossier_commun" ]; then
        "${par_defaut[@]}"
    else
        en_root "${par_defaut[@]}"
    fi
fi

exec "$construction/bin/quadri" "$@"
