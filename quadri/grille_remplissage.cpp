// La fenêtre de la grille : « Outils › Remplir la grille », « Remplir la zone » et « Autre solution », et
// « Édition › Effacer le remplissage automatique ».
#include "grille.h"

#include "dialogues.h"
#include "fenetresremplissage.h"
#include "indexpartage.h"
#include "normalisation.h"

void TForm1::ChoisirMotsAPlacer()
{
    SessionRemplissage &remplissage = session_.remplissage();
    BoiteMotsAPlacer boite(this, remplissage.motsAPlacer);
    if (dialogues_.executer(boite) != ResultatOk)
        return;
    // Un mot banni ne se place pas : la liste d'avant reste, et le message dit lequel et comment le lever.
    const QStringList mots = boite.mots();
    if (const QString refus =
            RefusDesBannis(BannisParmi(mots, notesSuivies_.actuelles(DossierCommun_).notes));
        !refus.isEmpty()) {
        dialogues_.message(QStringLiteral("Mots à placer refusés : %1. La liste ne change pas.").arg(refus));
        return;
    }
    remplissage.motsAPlacer = mots;
}

void TForm1::RemplirLaGrille(PartieARemplir::Genre genre)
{
    using Genre = PartieARemplir::Genre;
    if (!grille_.existe() || (genre == Genre::Selection && session_.selection().isEmpty()))
        return;
    PrendreDefinitionEnCours();
    const QString titre = genre == Genre::Zone        ? QStringLiteral("Remplir la zone")
                          : genre == Genre::Selection ? QStringLiteral("Remplir la sélection")
                                                      : QStringLiteral("Remplir la grille");
    SessionRemplissage &remplissage = session_.remplissage();
    BoiteRemplissage boite(this, titre, remplissage.delai);
    if (dialogues_.executer(boite) != ResultatOk)
        return;
    remplissage.delai = boite.secondes();
    // La zone ou le rectangle d'aujourd'hui : « Autre solution » les reprend même si la case active ou la
    // sélection ont bougé depuis.
    PartieARemplir partie;
    partie.genre = genre;
    if (genre == Genre::Zone) {
        partie.caseDeLaZone = grille_.caseActive();
        partie.zoneHorizontale = grille_.sensActif() == flDroite || grille_.sensActif() == flGauche;
    } else if (genre == Genre::Selection) {
        partie.selection = session_.selection();
    }
    const QString depart = grille_.document().cases;
    if (Chercher(depart, partie, {})) {
        remplissage.depart = depart;
        remplissage.partie = partie;
    }
}

// Un autre remplissage du même départ que le dernier, tant que la grille montre encore ce dernier.
void TForm1::AutreSolution()
{
    const SessionRemplissage &remplissage = session_.remplissage();
    if (!grille_.existe() || !remplissage.autrePossible(grille_.document().cases))
        return;
    Chercher(remplissage.depart, remplissage.partie, remplissage.dernier);
}

// Cherche un remplissage de « depart » autre que « aEviter » ; vrai quand la grille l'a reçu.
bool TForm1::Chercher(const QString &depart, const PartieARemplir &partie, const QString &aEviter)
{
    const auto index = index_->actuel();
    if (!index) {
        dialogues_.message(
            index_->enConstruction()
                ? QStringLiteral("Le lexique se range encore en mémoire : réessayez dans un instant.")
                : QStringLiteral("Le lexique ne peut pas servir au remplissage : il est absent ou "
                                 "mal formé (l'aide du lexique, Inser, dit pourquoi)."));
        return false;
    }
    // Un autre tirage peut retomber sur un remplissage déjà donné : quelques tirages de plus l'écartent.
    for (int essai = 0; essai < 8; ++essai) {
        OptionsRemplissage options;
        options.graine = ++session_.remplissage().graine;
        options.delaiMs = qint64(session_.remplissage().delai) * 1000;
        options.chifLigs = grille_.reglages().ChifLigs;
        options.chifCols = grille_.reglages().ChifCols;
        switch (partie.genre) {
        case PartieARemplir::Genre::Zone:
            options.caseDeLaZone = partie.caseDeLaZone;
            options.zoneHorizontale = partie.zoneHorizontale;
            break;
        case PartieARemplir::Genre::Selection: options.selection = partie.selection; break;
        case PartieARemplir::Genre::Grille:
            for (const QString &mot : session_.remplissage().motsAPlacer)
                options.aPlacer.push_back(Majusculer(NettoyerSaisie(mot)));
            break;
        }
        AttenteRemplissage attente(this, index, grille_.nbLigs(), grille_.nbCols(), depart, options);
        attente.suivreLesNotes(DossierCommun_);
        dialogues_.executer(attente);
        // Une recherche brève ferme sa fenêtre avant que le gestionnaire de fenêtres ait fini de l'activer :
        // le clavier reviendrait à personne. La grille le reprend.
        activateWindow();
        setFocus(Qt::OtherFocusReason);
        const ResultatRemplissage &r = attente.resultat();
        switch (r.issue) {
        case ResultatRemplissage::Issue::Remplie:
            if ((!aEviter.isEmpty() && r.cases == aEviter) ||
                session_.remplissage().dejaDonne(depart, r.cases))
                continue;
            session_.remplissage().donner(depart, r.cases);
            PoserLeRemplissage(r.cases);
            if (const QString bilan = BilanDuRemplissage(r, attente.fautesDesNotes()); !bilan.isEmpty())
                dialogues_.message(bilan);
            return true;
        case ResultatRemplissage::Issue::Impossible:
            dialogues_.message(
                QStringLiteral("Aucun remplissage possible : %1. La grille ne change pas.").arg(r.raison));
            return false;
        case ResultatRemplissage::Issue::TempsEcoule:
            dialogues_.message(QStringLiteral("Aucun remplissage trouvé en %1 s. La grille ne change pas.")
                                   .arg(session_.remplissage().delai));
            return false;
        case ResultatRemplissage::Issue::Arretee: return false;
        }
    }
    dialogues_.message(QStringLiteral("Aucun autre remplissage trouvé. La grille ne change pas."));
    return false;
}

// Ce que la grille remplie doit dire : les cases restées vides hors de toute zone, les mots évités qu'il a
// fallu prendre, les lignes mal faites des notes ; vide s'il n'y a rien à dire.
QString TForm1::BilanDuRemplissage(const ResultatRemplissage &r, const QStringList &fautesDesNotes)
{
    QStringList bilan;
    if (!r.casesIsolees.isEmpty())
        bilan << QStringLiteral(
                     "Les zones sont remplies, mais %1 hors de toute zone de deux cases ou plus : %2.")
                     .arg(r.casesIsolees.size() > 1 ? QStringLiteral("des cases blanches restent vides")
                                                    : QStringLiteral("une case blanche reste vide"),
                          r.casesIsolees.join(QStringLiteral(" ; ")));
    if (!r.evites.isEmpty())
        bilan << QStringLiteral("%1 évité%2 faute d'autre : %3.")
                     .arg(r.evites.size() > 1 ? QStringLiteral("%1 mots").arg(r.evites.size())
                                              : QStringLiteral("Un mot"),
                          r.evites.size() > 1 ? QStringLiteral("s") : QString(),
                          r.evites.join(QStringLiteral(" ; ")));
    if (!r.preferesAbsents.isEmpty())
        bilan << QStringLiteral("%1 : %2.")
                     .arg(r.preferesAbsents.size() > 1
                              ? QStringLiteral("Des mots préférés n'ont pas trouvé de place")
                              : QStringLiteral("Un mot préféré n'a pas trouvé de place"),
                          r.preferesAbsents.join(QStringLiteral(" ; ")));
    if (!fautesDesNotes.isEmpty())
        bilan << QStringLiteral("Des notes de mots ne se lisent pas : %1.")
                     .arg(fautesDesNotes.join(QStringLiteral(" ; ")));
    return bilan.join(QStringLiteral("\n"));
}

// Le remplissage entre dans la grille d'un seul pas d'Annuler.
void TForm1::PoserLeRemplissage(const QString &cases)
{
    MontrerModification(session_.poserRemplissage(cases));
    Active().Set_Cursor(TCase::TCursorOn);
    ActualiserCommandes();
    EcrireSecours();
    FormPaint();
}

void TForm1::EffacerLeRemplissage()
{
    if (!grille_.existe() || VocabulonOuvert())
        return;
    PrendreDefinitionEnCours();
    Active().Set_Cursor(TCase::TCursorOff);
    MontrerModification(session_.effacerRemplissage());
    Active().Set_Cursor(TCase::TCursorOn);
    ActualiserCommandes();
    EcrireSecours();
    FormPaint();
}
