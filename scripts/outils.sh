# Outils des scripts d'installation (à sourcer).

# Lance une commande en root : directement si on l'est, sinon par sudo.
en_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "il faut être root (ou disposer de sudo) pour : $*" >&2
        return 1
    fi
}
