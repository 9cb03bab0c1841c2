// Une lettre tapée dans une vraie fenêtre, de la touche aux pixels : la touche part par l'extension XTest du
// serveur X, comme d'un clavier, puis l'image de la fenêtre est relue jusqu'à ce qu'elle change. Chaque
// durée compte donc tout : le serveur, quadri, sa peinture et l'affichage.
// Appel : bench_frappe_x IDENTIFIANT_DE_FENETRE [NOMBRE_DE_TOUCHES]   (DISPLAY désigne le serveur)
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {
using Horloge = std::chrono::steady_clock;

// Le code de la touche qui donne ce caractère sans modificateur, 0 s'il n'y en a pas.
xcb_keycode_t CodeDeTouche(xcb_connection_t *x, xcb_keysym_t symbole)
{
    const xcb_setup_t *reglages = xcb_get_setup(x);
    const int premier = reglages->min_keycode, nombre = reglages->max_keycode - premier + 1;
    xcb_get_keyboard_mapping_reply_t *carte = xcb_get_keyboard_mapping_reply(
        x, xcb_get_keyboard_mapping(x, xcb_keycode_t(premier), uint8_t(nombre)), nullptr);
    if (!carte)
        return 0;
    const xcb_keysym_t *symboles = xcb_get_keyboard_mapping_keysyms(carte);
    xcb_keycode_t code = 0;
    for (int k = 0; k < nombre && !code; ++k)
        if (symboles[k * carte->keysyms_per_keycode] == symbole)
            code = xcb_keycode_t(premier + k);
    std::free(carte);
    return code;
}

std::vector<uint8_t> Image(xcb_connection_t *x, xcb_window_t fenetre, uint16_t l, uint16_t h)
{
    xcb_get_image_reply_t *r = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, fenetre, 0, 0, l, h, ~0u), nullptr);
    if (!r)
        return {};
    const uint8_t *octets = xcb_get_image_data(r);
    std::vector<uint8_t> image(octets, octets + xcb_get_image_data_length(r));
    std::free(r);
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const xcb_window_t fenetre = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const int touches = argc > 2 ? std::max(5, std::atoi(argv[2])) : 60;
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 2;
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(x, xcb_get_geometry(x, fenetre), nullptr);
    if (!g)
        return 2;
    const uint16_t largeur = g->width, hauteur = g->height;
    std::free(g);
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;

    std::vector<double> durees;
    for (int i = 0; i < touches; ++i) {
        const xcb_keycode_t code = CodeDeTouche(x, xcb_keysym_t('a' + i % 26));
        if (!code)
            return 2;
        const std::vector<uint8_t> avant = Image(x, fenetre, largeur, hauteur);
        const auto depart = Horloge::now();
        xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, racine, 0, 0, 0);
        xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, racine, 0, 0, 0);
        xcb_flush(x);
        double ms = -1;
        while (std::chrono::duration<double, std::milli>(Horloge::now() - depart).count() < 2000) {
            if (Image(x, fenetre, largeur, hauteur) != avant) {
                ms = std::chrono::duration<double, std::milli>(Horloge::now() - depart).count();
                break;
            }
        }
        if (ms < 0) {
            std::fprintf(stderr, "la touche %d n'a rien changé à l'écran en 2 s\n", i);
            return 1;
        }
        durees.push_back(ms);
        // La flèche ou le curseur d'une touche ne se mêle pas à la suivante.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    std::sort(durees.begin(), durees.end());
    std::printf("de la touche aux pixels, %d lettres : médiane %.1f ms, 9 sur 10 sous %.1f ms, au plus %.1f ms "
                "(fenêtre de %u × %u relue à chaque essai)\n",
                touches, durees[durees.size() / 2], durees[durees.size() * 9 / 10], durees.back(), largeur,
                hauteur);
    xcb_disconnect(x);
    return 0;
}
