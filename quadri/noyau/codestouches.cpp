#include "codestouches.h"

#include "normalisation.h"

namespace {
// Le pavé numérique, Verr Num active (chiffres) ou non (déplacements).
std::uint16_t CodePave(int cle)
{
    // Keypad digits have their own range: Key_5 gives 96 + 5 = 101, whereas the main row gives 53.
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9)
        return static_cast<std::uint16_t>(96 + (cle - Qt::Key_0));
    switch (cle) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110; // le séparateur décimal du pavé, point ou virgule selon la disposition
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return 13;
    case Qt::Key_Clear: return 12;
    // 0 sends the caller on to the general table instead of ending the search.
    default: return 0;
    }
}
} // namespace

std::uint16_t CodeVirtuel(int cle, Qt::KeyboardModifiers modificateurs)
{
    // Must come first, because Qt uses the same key value for both places: "+" is 107 on the
    // keypad but 187 elsewhere. With Num Lock off, keypad 4 arrives as Key_Left, gets 0 from
    // CodePave and falls through to 37.
    if (modificateurs.testFlag(Qt::KeypadModifier)) {
        if (const std::uint16_t code = CodePave(cle))
            return code;
    }
    // Qt donne la même touche pour la minuscule et la majuscule.
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z)
        return static_cast<std::uint16_t>(65 + (cle - Qt::Key_A));
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9)
        return static_cast<std::uint16_t>(48 + (cle - Qt::Key_0));
    // Relies on Qt numbering the function keys consecutively: F1 gives 112 and F24 gives 112 + 23
    // = 135.
    if (cle >= Qt::Key_F1 && cle <= Qt::Key_F24)
        return static_cast<std::uint16_t>(112 + (cle - Qt::Key_F1));
    switch (cle) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, so both must give the same code for the key to be
    // recognised with Shift held.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Touches de ponctuation : sur un clavier AZERTY, la touche « ; . » donne « ; » sans Maj.
    case Qt::Key_Period:
    case Qt::Key_Semicolon: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Slash:
    case Qt::Key_Colon: return 191;
    case Qt::Key_Exclam: return 223;
    case Qt::Key_Asterisk: return 220;
    case Qt::Key_Dollar: return 186;
    case Qt::Key_twosuperior: return 222;
    case Qt::Key_ParenRight: return 219;
    case Qt::Key_Less: return 226;
    // La rangée du haut d'un clavier AZERTY donne sans Maj ses signes ; Windows y voit les chiffres.
    case Qt::Key_Ampersand: return 49;
    case Qt::Key_Eacute: return 50;
    case Qt::Key_QuoteDbl: return 51;
    case Qt::Key_Apostrophe: return 52;
    case Qt::Key_ParenLeft: return 53;
    case Qt::Key_Egrave: return 55;
    case Qt::Key_Underscore: return 56;
    case Qt::Key_Ccedilla: return 57;
    case Qt::Key_Agrave: return 48;
    case Qt::Key_Ugrave: return 192;
    default: return 0;
    }
}

QByteArray CapitalesDuTexte(const QString &texte)
{
    const QString lettre = texte.normalized(QString::NormalizationForm_C);
    if (lettre.size() != 1 || lettre.at(0).unicode() < 0x80)
        return {};
    // L'o barré est l'AltGr+o du clavier français de base, là où d'autres dispositions mettent œ : un O.
    if (lettre.at(0) == QChar(0xF8) || lettre.at(0) == QChar(0xD8))
        return QByteArrayLiteral("O");
    const QByteArray capitales = Majusculer(lettre);
    if (capitales.isEmpty() || capitales.size() > 2 || capitales.contains('?'))
        return {};
    return capitales;
}
