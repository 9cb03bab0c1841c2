#!/usr/bin/env bash
# Sous un vrai serveur X, avec les vraies boîtes et un gestionnaire de fenêtres qui les active : Inser sans
# lexique montre une seule boîte d'erreur ; une fois fermée, « Aide Lexique » redevient active sans chercher
# de nouveau (aucune seconde boîte), puis se ferme par « Annuler » ; la grille reste entière.
# Appel : aide_sans_lexique_xvfb.sh CHEMIN_DE_QUADRI [DOSSIER_DES_CAPTURES]
set -euo pipefail
quadri="$1"
captures="${2:-}"
. "$(dirname "${BASH_SOURCE[0]}")/outils.sh"

vide=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$vide"' EXIT
QUADRI_DOSSIER_COMMUN="$vide/" QT_QPA_PLATFORM=xcb "$quadri" &
pid=$!

grille=$(attendre_fenetre "Grille")
nouvelle_grille "$grille"
xdotool windowfocus --sync "$grille"
xdotool key c
sleep 0.3
lettre=$(sombres_stables "$grille" 85 70 30 30)
xdotool key Insert

erreur=$(attendre_fenetre "Erreur")
sleep 1
capturer 1-erreur
boites=$(xdotool search --onlyvisible --name '^Erreur$' | wc -l)
[ "$boites" -eq 1 ] || { echo "$boites boîtes d'erreur au lieu d'une" >&2; exit 1; }
xdotool windowactivate --sync "$erreur"
xdotool key Return

# La boîte fermée, l'aide redevient active : aucune nouvelle recherche, donc aucune nouvelle boîte.
sleep 2
capturer 2-apres-la-boite
if [ -n "$(xdotool search --onlyvisible --name '^Erreur$' 2>/dev/null)" ]; then
    echo "une nouvelle boîte d'erreur s'ouvre après la première" >&2
    exit 1
fi
aide=$(attendre_fenetre "Aide Lexique")
xdotool windowactivate --sync "$aide"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Erreur$' 2>/dev/null)" ] ||
    { echo "revenir dans l'aide rouvre la boîte d'erreur" >&2; exit 1; }
xdotool key Escape
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Aide Lexique$' 2>/dev/null)" ] ||
    { echo "« Annuler » ne ferme pas « Aide Lexique »" >&2; exit 1; }
capturer 3-grille
apres=$(sombres "$grille" 85 70 30 30)
echo "une boîte d'erreur, l'aide fermée par Annuler ; pixels sombres de la première case : $lettre puis $apres"
[ "$apres" -eq "$lettre" ] && [ "$lettre" -gt 20 ] || { echo "la grille a changé" >&2; exit 1; }
