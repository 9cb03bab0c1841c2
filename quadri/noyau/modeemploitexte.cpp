/*
 * Builds the French user manual as two lists of strings, one string per paragraph, with empty
 * strings as the blank lines between topics. The first list covers the basics and takes two
 * run-time values, a word count and a lexicon path, which are merged into its text; the second
 * goes on with further functions and is constant. Neither function calls the other or keeps any
 * state, so they can be called in either order, and putting the two lists together is up to the
 * caller. Menu names and keys are plain text here, tied to no action: renaming a menu or moving a
 * shortcut means editing these sentences too.
 */
#include "modeemploitexte.h"

// The two arguments are formatted into the text during the call, so the returned list is a
// snapshot: after words are added to the lexicon, the function has to be called again to show the
// new count. Neither value is checked. A count of 0 gives "Le lexique contient 0 mots.", and an
// empty path leaves the last line ending after its colon and space.
QStringList ModeEmploi(qint64 nombreDeMots, const QString &cheminLexique)
{
    // The order of the entries is the reading order, and some depend on their neighbours: the
    // sentence about setting the keys ends with a colon and finishes in the next entry, and the
    // indented lines belong under "Résumé des touches :". That summary repeats keys already
    // explained above, such as BackSpace, Insert and Suppr, so a changed key must be corrected in
    // both places. %1 is filled separately in each string that has one, without digit grouping:
    // 250000 words reads "250000". As the path goes in with a single arg call, a "%1" inside it
    // stays as it is.
    return {
        QStringLiteral("Pour commencer une grille, choisissez Fichier-> Nouveau."),
        QStringLiteral(
            "La boîte Préférences demande le nombre de lignes et de colonnes, puis le chiffrage des lignes "
            "et des colonnes : chiffres arabes, chiffres romains ou lettres."),
        QStringLiteral(
            "Une grille enregistrée se rouvre par Fichier -> Ouvrir ; Fichier -> Enregistrer la garde."),
        QString(),
        QStringLiteral(
            "Saisie : n'utilisez pas la touche Maj ; les lettres s'écrivent toujours en capitales."),
        QStringLiteral(
            "Cliquez sur une case et tapez : le curseur passe de lui-même à la case voisine et s'arrête au "
            "bout de la ligne ou de la colonne."),
        QStringLiteral("La touche Tab mène au début de la ligne ou de la colonne suivante."),
        QString(),
        QStringLiteral("Pour créer une case noire : utilisez la touche Point(./;) ou la touche Suppr."),
        QString(),
        QStringLiteral(
            "Sens d'écriture : cliquez sur la première case d'un mot et appuyez sur l'une des quatre "
            "flèches."),
        QStringLiteral(
            "Une flèche rouge montre le sens dans la case, une autre en haut à gauche de la grille."),
        QStringLiteral("Chaque case garde son propre sens, que vous pouvez changer à tout moment."),
        QString(),
        QStringLiteral(
            "Corrections : la touche BackSpace efface et recule, la barre d'espace efface et avance."),
        QStringLiteral("Les cases noires ne peuvent être effacée que par une lettre ou la touche Espace."),
        QString(),
        QStringLiteral(
            "Aide du lexique : cliquez dans la zone, donnez le sens d'écriture s'il le faut, puis appuyez "
            "sur Insert."),
        QStringLiteral(
            "La longueur de la zone vient des cases noires et du bord de la grille ; les lettres déjà "
            "posées sont gardées."),
        QStringLiteral(
            "Choisissez un mot dans la liste et appuyez sur « Ok » (un double clic fait de même), ou sur "
            "« Annuler »."),
        QString(),
        QStringLiteral("Le lexique contient %1 mots.").arg(nombreDeMots),
        QStringLiteral("Il donne toutes les formes de chaque mot et toutes les formes de chaque verbe."),
        QStringLiteral(
            "Des noms propres peuvent manquer : « Jean » et « Moulin » y sont, mais pas « Jeanmoulin » "
            "écrit d'un seul tenant."),
        QStringLiteral("Pour ajouter des mots, choisissez Aide->Maintenance du lexique."),
        QString(),
        QStringLiteral(
            "Impression : Fichier -> Imprimer donne la grille avec ses seules cases noires, ou la grille "
            "complétée."),
        QStringLiteral("L'imprimante se choisit dans la boîte d'impression."),
        QString(),
        QStringLiteral("En quittant le Logiciel pour quadrillos, n'oubliez pas de sauvegarder votre grille."),
        QString(),
        QStringLiteral("Résumé des touches :"),
        QStringLiteral("    Lettres : écrivent la lettre et avancent d'une case"),
        QStringLiteral("    BackSpace : efface et recule d'une case"),
        QStringLiteral("    Espace : efface et avance d'une case"),
        QStringLiteral("    Point ou Suppr : case noire"),
        QStringLiteral("    TAB : début de la ligne ou de la colonne suivante"),
        QStringLiteral("    Insert : aide du lexique"),
        QStringLiteral("    Les quatre flèches : sens d'écriture de la case"),
        QStringLiteral("    Clic de souris : choix de la case"),
        QString(),
        QStringLiteral(
            "Les touches se paramètrent une fois pour toutes par Aide --> Paramétrer le clavier :"),
        QStringLiteral("utile pour un clavier sans pavé numérique ou d'une autre disposition."),
        QString(),
        QStringLiteral("Le lexique est partagé par tous les utilisateurs de l'ordinateur et par vocabulon."),
        QString(),
        QStringLiteral("Fichier du lexique : %1").arg(cheminLexique),
    };
}

// Takes no argument, so the result is the same at each call. The list neither starts nor ends with
// an empty string, and the list from ModeEmploi doesn't end with one: a caller that shows them one
// after the other must add its own blank line, or "Annuler" comes straight after the lexicon path.
QStringList SuiteDuModeEmploi()
{
    // Adjacent literals inside one QStringLiteral form a single paragraph, so the space closing a
    // piece must stay: without it "Rétablir (Ctrl+Y) la " and "refait" would run together. No
    // entry holds a line break, which leaves the wrapping of long ones to the display. Nothing is
    // substituted in this list, so a %1 added here would be shown literally. Ctrl+Z is named
    // twice, under "Annuler" and under the symmetry of black squares.
    return {
        QStringLiteral(
            "Annuler : Édition -> Annuler (Ctrl+Z) défait la dernière saisie, Rétablir (Ctrl+Y) la "
            "refait ; une grille revenue à son document n'est plus à enregistrer."),
        QString(),
        QStringLiteral("Définitions : Affichage -> Définitions (Ctrl+D) montre Horizontalement et "
                       "Verticalement à côté de la grille."),
        QStringLiteral("Un clic sur une ligne du panneau, ou Ctrl+Maj+H et Ctrl+Maj+V, ouvre la définition ; "
                       "Entrée la garde, Échap l'abandonne, Tab passe à la suivante."),
        QStringLiteral(
            "Sous chaque définition s'écrivent les mots de ses zones ; quand ils changent, elle est "
            "« à revoir » jusqu'à ce que vous la réécriviez ou la gardiez (clic droit)."),
        QStringLiteral("Une ligne de plusieurs mots se définit en parties séparées par « – », une par mot : "
                       "« 3 parties pour 2 mots » sous la ligne dit qu'elles ne s'accordent pas."),
        QString(),
        QStringLiteral(
            "Comptes : Affichage -> Comptes des zones (Ctrl+K) dit, sous la grille, combien de mots "
            "du lexique conviennent aux deux zones de la case active."),
        QStringLiteral(
            "Mots possibles : Affichage -> Mots possibles (Ctrl+Maj+M) liste, à chaque touche, les "
            "mots de la zone active qui laissent un mot à chaque zone qui la croise ; double clic "
            "ou Entrée l'écrit."),
        QStringLiteral("Affichage -> Zones sans mot en rouge marque aussi les cases où aucune lettre ne va ; "
                       "Affichage -> Zoom (Ctrl++, Ctrl+-, Ctrl+0) grossit les cases à l'écran."),
        QString(),
        QStringLiteral("Sélection : tirez la souris sur des cases, ou Maj+flèches ; Édition -> Effacer la "
                       "sélection (Maj+Suppr), Outils -> Remplir la sélection."),
        QStringLiteral(
            "Édition -> Effacer le remplissage automatique ôte les lettres du remplissage et garde "
            "les vôtres."),
        QString(),
        QStringLiteral(
            "Remplissage : Outils -> Remplir la grille remplit chaque case vide de mots du lexique, "
            "sans toucher aux lettres posées ; Autre solution en cherche une autre."),
        QStringLiteral("Outils -> Remplir la zone ne remplit que la zone de la case active."),
        QString(),
        QStringLiteral("Cases noires : Outils -> Symétrie des cases noires pose aussi la case symétrique "
                       "(centrale ou miroir), d'un seul Ctrl+Z."),
        QString(),
        QStringLiteral("Page à publier : Fichier -> Propriétés de la grille donne un titre, un auteur et la "
                       "taille des cases sur la page."),
        QStringLiteral(
            "Fichier -> Exporter en PDF écrit la grille et ses définitions, la solution à part ou en "
            "petit dessous ; Exporter en page web en fait une page à résoudre dans un navigateur."),
        QStringLiteral("Fichier -> Exporter au format ipuz l'échange avec d'autres programmes ; Importer un "
                       "fichier ipuz le relit."),
        QString(),
        QStringLiteral(
            "Fichier -> Documents récents rouvre l'une des huit dernières grilles ; une grille non "
            "enregistrée se retrouve après un arrêt brutal (grille de secours)."),
        QStringLiteral("Le fichier README du projet dit tout cela en détail."),
    };
}
