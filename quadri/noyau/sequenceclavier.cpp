/*
 * Runs a dialogue that learns the code of each key by having it pressed twice, one position at a
 * time. FormActivate resets the state and finds the special positions in the prompts; FormKeyDown
 * then records and confirms codes, while btPaveAbsentClick passes over keypad keys. ToucheActive
 * is the shared cursor: it indexes CcTouches and, doubled, the prompt table. PeutFermer becomes
 * true when the cursor reaches NbTouches and the sequence is accepted.
 */
#include "sequenceclavier.h"

// Prompts go in pairs: for position p, entry 2p asks for the key and entry 2p + 1 asks for it
// again. The order of the pairs also fixes where each code lands in CcTouches, so moving a pair
// moves its code.
const std::array<QString, 2 *SequenceClavier::NbTouches> SequenceClavier::TabloInvites = {
    QStringLiteral("Veuillez appuyer sur la touche Suppr --> "),
    QStringLiteral("Veuillez confirmer la touche Suppr --> "),
    QStringLiteral("Veuillez appuyer sur la touche Insert --> "),
    QStringLiteral("Veuillez confirmer la touche Insert --> "),
    QStringLiteral("Veuillez appuyer sur la touche Espace --> "),
    QStringLiteral("Veuillez confirmer la touche Espace --> "),
    QStringLiteral("Veuillez appuyer sur la touche Tabulation --> "),
    QStringLiteral("Veuillez confirmer la touche Tabulation --> "),
    QStringLiteral("Veuillez appuyer sur la touche BackSpace(Retour arrière) --> "),
    QStringLiteral("Veuillez confirmer la touche BackSpace(Retour arrière) --> "),
    QStringLiteral("Veuillez appuyer sur la touche Point(./;) --> "),
    QStringLiteral("Veuillez confirmer la touche Point --> "),
    QStringLiteral("Veuillez appuyer sur la flèche Gauche ---> "),
    QStringLiteral("Veuillez confirmer la flèche Gauche ---> "),
    QStringLiteral("Veuillez appuyer sur la flèche Haut ---> "),
    QStringLiteral("Veuillez confirmer la flèche Haut ---> "),
    QStringLiteral("Veuillez appuyer sur la flèche Droite ---> "),
    QStringLiteral("Veuillez confirmer la flèche Droite ---> "),
    QStringLiteral("Veuillez appuyer sur la flèche Bas ---> "),
    QStringLiteral("Veuillez confirmer la flèche Bas ---> "),
    QStringLiteral("Veuillez appuyer sur la touche Point du pavé numérique --> "),
    QStringLiteral("Veuillez confirmer la touche Point du pavé numérique --> "),
    QStringLiteral("Veuillez appuyer sur la touche 4 du pavé numérique ---> "),
    QStringLiteral("Veuillez confirmer la touche 4 du pavé numérique ---> "),
    QStringLiteral("Veuillez appuyer sur la touche 8 du pavé numérique ---> "),
    QStringLiteral("Veuillez confirmer la touche 8 du pavé numérique ---> "),
    QStringLiteral("Veuillez appuyer sur la touche 6 du pavé numérique ---> "),
    QStringLiteral("Veuillez confirmer la touche 6 du pavé numérique ---> "),
    QStringLiteral("Veuillez appuyer sur la touche 2 du pavé numérique ---> "),
    QStringLiteral("Veuillez confirmer la touche 2 du pavé numérique ---> "),
};

// Must run before any key is handled, since the positions used by MontrerPosition and
// ControleVerrNum are computed here. A landmark found in no prompt stays at 0, the position of
// Suppr; if that happened to Pav, it would be compared with Sup as itself and the final check
// would always refuse.
void SequenceClavier::FormActivate()
{
    PeutFermer = false;
    CcTouches.fill(0);
    Sup = Pav = Ga = Ha = Dr = Ba = T4 = T8 = T6 = T2 = 0;
    // Les places particulières se lisent dans les invites : changer une invite les déplace avec elle.
    const struct {
        const char *texte;
        int SequenceClavier::*position;
    } reperes[] = {{"Suppr", &SequenceClavier::Sup}, {"Gauche", &SequenceClavier::Ga},
                   {"Haut", &SequenceClavier::Ha},   {"Droite", &SequenceClavier::Dr},
                   {"Bas", &SequenceClavier::Ba},    {"Point du pavé", &SequenceClavier::Pav},
                   {"4", &SequenceClavier::T4},      {"8", &SequenceClavier::T8},
                   {"6", &SequenceClavier::T6},      {"2", &SequenceClavier::T2}};
    // The step of 2 visits only the first prompt of each pair. "Gauche" is found at entry 12, so
    // Ga becomes 6; "4" is found at entry 22, so T4 becomes 11. Prompts such as Insert or Espace
    // match nothing and need no position.
    for (int entree = 0; entree < 2 * NbTouches; entree += 2)
        for (const auto &r : reperes)
            if (TabloInvites[std::size_t(entree)].contains(QString::fromUtf8(r.texte))) {
                this->*r.position = entree / 2;
                break;
            }
    ToucheActive = 0;
    DeuxiemeFois = false;
    ToucheProvisoire = 0;
    label1_ = TabloInvites[0];
    label2_ = QStringLiteral("?");
    paveVisible_ = false;
}

// Expects p between 0 and NbTouches - 1. Position 11 shows entry 22 and makes the keypad option
// visible, because 11 is T4.
void SequenceClavier::MontrerPosition(int p)
{
    label1_ = TabloInvites[std::size_t(2 * p)];
    label2_ = QStringLiteral("?");
    paveVisible_ = p == Pav || p == T4 || p == T8 || p == T6 || p == T2;
}

// Num Lock is ignored so that it can be switched in mid-sequence without being taken for an
// answer; keys arriving after the last position are ignored too, which keeps the indexes in range.
SequenceClavier::Reaction SequenceClavier::FormKeyDown(std::int32_t K)
{
    if (K == VerrNum || ToucheActive >= NbTouches)
        return {};
    if (!DeuxiemeFois) {
        label2_ = QString::number(K);
        ToucheProvisoire = K;
        DeuxiemeFois = true;
        label1_ = TabloInvites[std::size_t(2 * ToucheActive + 1)];
        return {};
    }
    // The code is stored only on a matching second press: at position 0, 46 then 46 puts 46 in
    // CcTouches[0] and moves to position 1.
    if (K == ToucheProvisoire) {
        CcTouches[std::size_t(ToucheActive)] = K;
        DeuxiemeFois = false;
        ++ToucheActive;
        if (ToucheActive == NbTouches)
            return ControleVerrNum();
        MontrerPosition(ToucheActive);
        return {};
    }
    // After a mismatch, such as 46 then 45, the cursor stays put and the same key is asked for
    // from its first press; codes already confirmed are kept.
    DeuxiemeFois = false;
    label1_ = TabloInvites[std::size_t(2 * ToucheActive)];
    return {QStringLiteral("Erreur : les deux frappes ne sont pas identiques"), false};
}

SequenceClavier::Reaction SequenceClavier::ControleVerrNum()
{
    // Sans Verr Num, les touches du pavé donnent les codes de Suppr et des flèches.
    const auto meme = [this](int a, int b) { return CcTouches[std::size_t(a)] == CcTouches[std::size_t(b)]; };
    // One equal pair is enough to refuse. A skipped keypad key holds 0, so it equals its
    // counterpart only if that one is 0 as well.
    if (meme(Pav, Sup) || meme(T4, Ga) || meme(T8, Ha) || meme(T6, Dr) || meme(T2, Ba)) {
        // The whole sequence restarts, including keys unrelated to the keypad; MontrerPosition(0)
        // also hides the keypad option again.
        CcTouches.fill(0);
        ToucheActive = 0;
        DeuxiemeFois = false;
        ToucheProvisoire = 0;
        MontrerPosition(0);
        return {QStringLiteral("Vous n'êtes pas en Ver Num du Pavé numérique. Recommencez"), false};
    }
    PeutFermer = true;
    return {QString(), true};
}

// Works only while a keypad key is being asked for. The skipped position keeps the 0 it was filled
// with, and clearing DeuxiemeFois drops a first press still awaiting confirmation, so the next key
// starts afresh. Skipping position 10 leads to position 11 and entry 22.
SequenceClavier::Reaction SequenceClavier::btPaveAbsentClick()
{
    if (!paveVisible_ || ToucheActive >= NbTouches)
        return {};
    DeuxiemeFois = false;
    ++ToucheActive;
    if (ToucheActive == NbTouches) {
        PeutFermer = true;
        return {QString(), true};
    }
    MontrerPosition(ToucheActive);
    return {};
}
