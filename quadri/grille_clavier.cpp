// La fenêtre de la grille : la saisie au clavier et le choix de la case active à la souris.
#include "grille.h"

#include "appellexique.h"
#include "calculenfond.h"
#include "dialogues.h"

#include "noyau/deplacements.h"
#include "noyau/placeacote.h"
#include "touchesqt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

bool TForm1::EstUnRaccourci(const QKeyEvent &touche) const
{
    // Les raccourcis des commandes, actives ou non, et Alt avec la lettre soulignée d'un menu.
    // Les touches du zoom, sous toutes leurs formes (pavé numérique, Maj, clavier français), n'écrivent rien.
    if (ToucheDeZoom(touche.key(), touche.modifiers()))
        return true;
    const QKeySequence appui(touche.keyCombination());
    for (const QAction *commande : findChildren<QAction *>())
        for (const QKeySequence &raccourci : commande->shortcuts())
            if (raccourci == appui)
                return true;
    if (touche.modifiers() == Qt::AltModifier && !touche.text().isEmpty())
        for (const QAction *menu : menuBar()->actions()) {
            const QString titre = menu->text();
            const qsizetype et = titre.indexOf(QLatin1Char('&'));
            if (et >= 0 && et + 1 < titre.size() &&
                titre.at(et + 1).toLower() == touche.text().at(0).toLower())
                return true;
        }
    return false;
}

bool TForm1::event(QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowActivate)
        FormActivate();
    // Ctrl ou Alt qui ouvre un raccourci n'est pas la touche Ctrl ou Alt seule : elle n'avance pas.
    if (evenement->type() == QEvent::ShortcutOverride && EstUnRaccourci(*static_cast<QKeyEvent *>(evenement)))
        clavier_.raccourciOuvert();
    // Aucune case ne prend le focus : Tab va à la grille, pas au contrôle suivant.
    if (evenement->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QMainWindow::event(evenement);
}

void TForm1::keyPressEvent(QKeyEvent *evenement)
{
    evenement->accept();
    // Pendant que vocabulon est ouvert, la grille ne se modifie pas (et l'aide ne relit pas le lexique).
    if (VocabulonOuvert())
        return;
    // Une forme des touches du zoom que les raccourcis du menu n'ont pas prise (Ctrl+à, le pavé…), ou le
    // zoom à sa borne : la fenêtre s'en charge, la grille n'en voit rien.
    if (const std::optional<CommandeZoom> zoom = ToucheDeZoom(evenement->key(), evenement->modifiers())) {
        ChoisirZoom(ZoomApres(*zoom, zoom_));
        return;
    }
    Executer(clavier_.appui(DecrireTouche(*evenement, EstUnRaccourci(*evenement)), Carte_,
                            session_.definitionEnCours().has_value()),
             evenement);
}

void TForm1::keyReleaseEvent(QKeyEvent *evenement)
{
    if (!VocabulonOuvert())
        Executer(clavier_.relache(DecrireTouche(*evenement), session_.definitionEnCours().has_value()),
                 evenement);
    QMainWindow::keyReleaseEvent(evenement);
}

void TForm1::Executer(const CommandeClavier &commande, QKeyEvent *evenement)
{
    if (commande.modificateurLache) {
        std::uint16_t Key = commande.modificateurLache->code;
        FormKeyDown(Key, commande.modificateurLache->modificateurs);
    }
    switch (commande.genre) {
    case CommandeClavier::Genre::Ecrire: EcrireLettres(commande.capitales); break;
    case CommandeClavier::Genre::Toucher: {
        // Échap n'a pas d'autre effet sur une sélection que de l'oublier (ni sur la case active).
        if (commande.frappe.code == 27 && !session_.selection().isEmpty()) {
            OublierLaSelection();
            break;
        }
        std::uint16_t Key = commande.frappe.code;
        FormKeyDown(Key, commande.frappe.modificateurs);
        break;
    }
    case CommandeClavier::Genre::PourLaDefinition:
        // Le clavier avait quitté la zone d'écriture (un menu fermé) : il y revient avec la touche. Une
        // touche qu'elle laisse remonter jusqu'ici ne lui est pas rendue.
        if (evenement->type() == QEvent::KeyPress && !renvoiALaDefinition_) {
            renvoiALaDefinition_ = true;
            panneau_->editeur()->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(panneau_->editeur(), evenement);
            renvoiALaDefinition_ = false;
        }
        break;
    case CommandeClavier::Genre::Selectionner:
        EtendreLaSelection(SensDeLaFleche(commande.frappe.code));
        break;
    case CommandeClavier::Genre::Rien:
    case CommandeClavier::Genre::PourLeRaccourci: break;
    }
}

// Chaque capitale comme sa touche, le tout d'un seul pas d'Annuler ; les lettres ne passent pas par la carte
// des touches.
void TForm1::EcrireLettres(const QByteArray &capitales)
{
    if (!grille_.existe())
        return;
    session_.ouvrirGroupe();
    for (const char c : capitales) {
        Active().Set_Cursor(TCase::TCursorOff);
        CasGeneral(std::uint16_t(static_cast<unsigned char>(c)));
    }
    session_.fermerGroupe();
    ActualiserComptes();
}

void TForm1::FormKeyDown(std::uint16_t &Key, Qt::KeyboardModifiers Shift)
{
    if (!grille_.existe() || Shift.testFlag(Qt::ShiftModifier))
        return;
    Key = TraduireTouche(Key, Carte_);
    Active().Set_Cursor(TCase::TCursorOff);
    switch (Key) {
    case 9: Tabulation(); break;
    case 8: RetourArriere(); break;
    case 45: AideLexique(); break;
    default: CasGeneral(Key); break;
    }
    // Un mot placé par l'aide ne repeint pas la fenêtre : les comptes suivent quand même.
    ActualiserComptes();
}

// La tabulation et le retour arrière : la grille décide, les cases montrent, le curseur revient toujours.
void TForm1::Tabulation()
{
    MontrerModification(session_.toucher(9));
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
    ActualiserCommandes();
}

void TForm1::RetourArriere()
{
    MontrerModification(session_.toucher(8));
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
    ActualiserCommandes();
}

QString TForm1::RechercherMasque(std::int32_t Axe, std::int32_t Sens)
{
    return session_.rechercherMasque(Axe, Sens);
}

void TForm1::CollapseMot(const QString &Mot)
{
    MontrerModification(session_.placerMot(Mot));
    ActualiserCommandes();
}

// Le curseur reste effacé et la fenêtre n'est pas repeinte : la touche ou le clic suivant les rétablit.
void TForm1::AideLexique()
{
    const auto [Axe, Sens] = AxeEtSens(grille_.sensActif());
    QString Masque = RechercherMasque(Axe, Sens);
    {
        TForm3 f3(this, dialogues_);
        f3.setMasque(Masque);
        Masque.clear();
        f3.setDossierU(DossierCommun_);
        f3.setIndex(index_);
        // À côté de la fenêtre, ou au moins de la grille : l'aide ne cache pas les lettres dont elle parle.
        if (const QScreen *ecran = screen()) {
            const QMargins bord = BordDuBureau();
            const QSize cadre = f3.size() + QSize(bord.left() + bord.right(), bord.top() + bord.bottom());
            const QRect grille(Panel1_->mapToGlobal(QPoint(0, 0)), Panel1_->size());
            const QPoint coin = PlaceACote({frameGeometry(), grille}, cadre, ecran->availableGeometry());
            f3.move(coin);
        }
        // Les croisements de la zone arrivent pendant que l'aide est ouverte : ses lignes les disent.
        const bool alEnvers = Sens < 0;
        connect(calcul_, &CalculEnFond::rendu, &f3, [&f3, alEnvers](const ReponseCroisements &r) {
            if (r.zoneTrouvee && !r.tous.empty())
                f3.marquerCroisements(std::make_shared<const ReponseCroisements>(r), alEnvers);
        });
        DemanderCroisements(true);
        if (dialogues_.executer(f3) == ResultatOk)
            Masque = f3.getMasque();
    }
    if (!Masque.isEmpty())
        CollapseMot(Masque);
}

// Toute autre touche : la case active la reçoit comme elle le veut (une flèche s'y dessine un instant), et le
// curseur ne revient que s'il a avancé.
void TForm1::CasGeneral(std::uint16_t Key)
{
    const std::int32_t touchee = grille_.caseActive();
    const Modification m = session_.toucher(Key);
    if (EstUneFleche(Key))
        Panel1_->flecher(touchee, SensDeLaFleche(Key));
    MontrerModification(m);
    if (grille_.caseActive() != touchee)
        Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
    ActualiserCommandes();
}

void TForm1::CaseMouseDown(TCase *Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!grille_.existe() || !Sender || VocabulonOuvert())
        return;
    // Une case ne prend pas le clavier : la définition en cours est gardée et la grille le reprend.
    ValiderDefinitionEnCours();
    RendreLeClavierALaGrille();
    const std::int32_t numero = Sender->NumeroDeCase();
    if (numero < 0 || numero >= static_cast<std::int32_t>(tabCase_.size()))
        return;
    // Un appui commence un nouveau trait : l'ancienne sélection s'efface de l'écran.
    OublierLaSelection();
    Active().Set_Cursor(TCase::TCursorOff);
    grille_.choisirCase(numero);
    Active().Set_Coordonnees(X, Y);
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
}

void TForm1::CaseDoubleClic(std::int32_t n)
{
    if (!grille_.existe() || VocabulonOuvert() || n != grille_.caseActive())
        return;
    const Modification m = session_.tournerSens(n);
    if (m.vide())
        return;
    Panel1_->flecher(n, grille_.cellule(n).sens);
    MontrerModification(m);
    FormPaint();
    ActualiserCommandes();
}

void TForm1::EffacerLaSelection()
{
    if (!grille_.existe() || VocabulonOuvert())
        return;
    Active().Set_Cursor(TCase::TCursorOff);
    MontrerModification(session_.effacerSelection());
    Active().Set_Cursor(TCase::TCursorOn);
    FormPaint();
    ActualiserCommandes();
}

void TForm1::EtendreLaSelection(OrienType sens)
{
    if (!grille_.existe() || VocabulonOuvert())
        return;
    const QRect avant = session_.selection();
    session_.etendreSelection(sens);
    Panel1_->repeindreSelection(avant, session_.selection());
    ActualiserCommandes();
}

void TForm1::OublierLaSelection()
{
    if (const QRect avant = session_.selection(); !avant.isEmpty()) {
        session_.oublierSelection();
        Panel1_->repeindreSelection(avant, {});
        ActualiserCommandes();
    }
}
