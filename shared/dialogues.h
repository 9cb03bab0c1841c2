#pragma once

#include <QString>

class QDialog;
class QWidget;

// Toute boîte de message, question ou fenêtre modale passe par ici, pour qu'un test puisse
// mener chaque commande jusqu'au bout sans personne devant l'écran.
class Dialogues {
public:
    enum class Reponse { Oui, Non, Annuler };
    virtual ~Dialogues() = default;
    virtual void message(const QString &texte) = 0;                           // boîte simple, un bouton
    virtual Reponse question(const QString &titre, const QString &texte) = 0; // "Oui", "Non", "Annuler"
    // Un choix entre deux boutons : vrai pour le premier. Le bouton par défaut est le plus sûr, et Échap le
    // choisit aussi.
    virtual bool choisir(const QString &titre, const QString &texte, const QString &premier,
                         const QString &second, bool premierParDefaut) = 0;
    // Une question qui peut coûter des données : "Oui" ou "Non", "Non" par défaut ; vrai pour "Oui".
    bool confirmer(const QString &titre, const QString &texte)
    {
        return choisir(titre, texte, QStringLiteral("Oui"), QStringLiteral("Non"), false);
    }
    virtual void erreur(const QString &texte) = 0; // rapport d'erreur standard
    virtual int executer(QDialog &fenetre) = 0;    // affichage modal : 1 ou 2
    // Boîtes de choix d'un fichier. Le filtre s'écrit « libellé|masque » ; l'extension par défaut « .qdo ».
    // Renvoient le chemin choisi, ou rien quand l'utilisateur renonce.
    virtual QString nomPourEnregistrer(const QString &titre, const QString &extension,
                                       const QString &filtre) = 0;
    virtual QString nomPourOuvrir(const QString &titre, const QString &extension, const QString &filtre) = 0;
    // Le fichier d'un export : la boîte propose « propose » et demande avant de remplacer un fichier.
    virtual QString nomPourExporter(const QString &titre, const QString &extension, const QString &filtre,
                                    const QString &propose) = 0;

    // Le rapport d'erreur standard : le fichier en cause et la raison du système.
    void rapporterErreur(const QString &fichier, const QString &raison);
};

// Les vraies boîtes, posées sur la fenêtre active.
class DialoguesReels : public Dialogues {
public:
    explicit DialoguesReels(const QString &titreProgramme);
    void message(const QString &texte) override;
    Reponse question(const QString &titre, const QString &texte) override;
    bool choisir(const QString &titre, const QString &texte, const QString &premier, const QString &second,
                 bool premierParDefaut) override;
    void erreur(const QString &texte) override;
    int executer(QDialog &fenetre) override;
    QString nomPourEnregistrer(const QString &titre, const QString &extension,
                               const QString &filtre) override;
    QString nomPourOuvrir(const QString &titre, const QString &extension, const QString &filtre) override;
    QString nomPourExporter(const QString &titre, const QString &extension, const QString &filtre,
                            const QString &propose) override;

private:
    QString choisirFichier(bool enregistrer, const QString &titre, const QString &extension,
                           const QString &filtre, const QString &propose = QString());

    QString titreProgramme_;
    QString dernierDossier_; // les boîtes de fichiers rouvrent là où l'on était
};

// « libellé|masque|libellé|masque » devient « libellé (masque);;libellé (masque) ».
QString FiltreQt(const QString &filtre);

// Résultats modaux : 1 pour OK, 2 pour Annuler.
constexpr int ResultatOk = 1;
constexpr int ResultatAnnuler = 2;
