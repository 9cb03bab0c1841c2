#include "interpretetouches.h"

#include "codestouches.h"

#include <utility>

namespace {
// Un caractère écrit avec AltGr : sous Windows, AltGr arrive comme Ctrl puis Alt, qui ne sont alors pas
// seules.
bool EcritAvecAltGr(const ToucheRecue &touche)
{
    if (touche.texte.size() != 1 || !touche.texte.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers m = touche.modificateurs;
    return m.testFlag(Qt::GroupSwitchModifier) ||
           (m.testFlag(Qt::ControlModifier) && m.testFlag(Qt::AltModifier));
}
} // namespace

bool EstUneDemiTouche(int cle)
{
    return (cle >= Qt::Key_Dead_Grave && cle <= Qt::Key_Dead_Longsolidusoverlay) || cle == Qt::Key_AltGr ||
           cle == Qt::Key_Mode_switch || cle == Qt::Key_Multi_key || cle == Qt::Key_Codeinput;
}

std::uint16_t CodeDeLaTouche(const ToucheRecue &touche)
{
    if (touche.codeSysteme != 0)
        return touche.codeSysteme;
    return CodeVirtuel(touche.cle, touche.modificateurs);
}

CommandeClavier InterpreteTouches::appui(const ToucheRecue &touche, const CarteTouches &carte,
                                         bool definitionEnCours)
{
    CommandeClavier commande;
    if (definitionEnCours) {
        enAttente_.reset();
        commande.genre = CommandeClavier::Genre::PourLaDefinition;
        return commande;
    }
    // Un raccourci, même d'une commande éteinte, n'écrit rien dans la grille.
    if (touche.raccourci) {
        enAttente_.reset();
        commande.genre = CommandeClavier::Genre::PourLeRaccourci;
        return commande;
    }
    if (touche.cle == Qt::Key_Control || touche.cle == Qt::Key_Alt) {
        enAttente_ = FrappeGrille{CodeDeLaTouche(touche), touche.modificateurs};
        return commande;
    }
    // Ni le curseur ni le document ne bougent : c'est le caractère qui suit qui compte.
    if (EstUneDemiTouche(touche.cle))
        return commande;
    // Maj et la touche Windows se tiennent avec Ctrl ou Alt sans les lâcher.
    if (touche.cle != Qt::Key_Shift && touche.cle != Qt::Key_Meta) {
        if (EcritAvecAltGr(touche))
            enAttente_.reset();
        commande.modificateurLache = std::exchange(enAttente_, std::nullopt);
    }
    // Sous X11, l'appui sur Maj elle-même peut arriver sans le modificateur Maj : c'est pourtant Maj tenue.
    if (touche.cle == Qt::Key_Shift || touche.modificateurs.testFlag(Qt::ShiftModifier)) {
        // Maj tenue ne change rien à la grille : avec une flèche seule, elle n'étend que la sélection.
        const Qt::KeyboardModifiers autres = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (touche.cle >= Qt::Key_Left && touche.cle <= Qt::Key_Down && !(touche.modificateurs & autres)) {
            commande.genre = CommandeClavier::Genre::Selectionner;
            commande.frappe = {std::uint16_t(37 + (touche.cle - Qt::Key_Left)), touche.modificateurs};
        }
        return commande;
    }
    const std::uint16_t code = CodeDeLaTouche(touche);
    // Une lettre accentuée d'un clavier français s'écrit comme sa capitale sans accent (É → E), œ et æ en
    // deux cases ; une touche que la carte a prise pour une commande garde son rôle.
    const QByteArray capitales = CapitalesDuTexte(touche.texte);
    if (!capitales.isEmpty() && TraduireTouche(code, carte) == code) {
        commande.genre = CommandeClavier::Genre::Ecrire;
        commande.capitales = capitales;
        return commande;
    }
    commande.genre = CommandeClavier::Genre::Toucher;
    commande.frappe = {code, touche.modificateurs};
    return commande;
}

CommandeClavier InterpreteTouches::relache(const ToucheRecue &touche, bool definitionEnCours)
{
    CommandeClavier commande;
    if (definitionEnCours) {
        enAttente_.reset();
        commande.genre = CommandeClavier::Genre::PourLaDefinition;
        return commande;
    }
    if ((touche.cle == Qt::Key_Control || touche.cle == Qt::Key_Alt) && enAttente_) {
        commande.genre = CommandeClavier::Genre::Toucher;
        commande.frappe = *std::exchange(enAttente_, std::nullopt);
    }
    return commande;
}
