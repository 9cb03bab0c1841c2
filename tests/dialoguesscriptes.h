#pragma once

#include "dialogues.h"

#include <QDialog>
#include <QQueue>
#include <QStringList>
#include <functional>

// Remplace les vraies boîtes : note ce qui aurait été montré et répond depuis une file.
class DialoguesScriptes : public Dialogues {
public:
    QStringList messages;
    QStringList erreurs;
    QStringList questions;
    QQueue<Reponse> reponses;
    // Chaque fenêtre modale est confiée à la première action de la file, qui rend 1 ou 2.
    QQueue<std::function<int(QDialog &)>> actionsModales;
    // Les chemins que « choisit » l'utilisateur dans les boîtes de fichiers ; vide : il renonce.
    QQueue<QString> nomsDeFichiers;
    QStringList boitesDeFichiers; // titre|extension|filtre de chaque boîte montrée

    void message(const QString &texte) override { messages << texte; }
    Reponse question(const QString &titre, const QString &texte) override
    {
        questions << titre + QLatin1Char('|') + texte;
        return reponses.isEmpty() ? Reponse::Annuler : reponses.dequeue();
    }
    // « Oui » : le premier, « Non » : le second ; rien ou « Annuler » (Échap) : le bouton par défaut.
    bool choisir(const QString &titre, const QString &texte, const QString &premier, const QString &second,
                 bool premierParDefaut) override
    {
        questions << titre + QLatin1Char('|') + texte + QLatin1Char('|') + premier + QLatin1Char('/') +
                         second;
        if (reponses.isEmpty())
            return premierParDefaut;
        const Reponse r = reponses.dequeue();
        return r == Reponse::Annuler ? premierParDefaut : r == Reponse::Oui;
    }
    void erreur(const QString &texte) override { erreurs << texte; }
    QString nomPourEnregistrer(const QString &titre, const QString &extension, const QString &filtre) override
    {
        return nom(titre, extension, filtre);
    }
    QString nomPourOuvrir(const QString &titre, const QString &extension, const QString &filtre) override
    {
        return nom(titre, extension, filtre);
    }
    QString nomPourExporter(const QString &titre, const QString &extension, const QString &filtre,
                            const QString &propose) override
    {
        return nom(titre, extension, filtre + QLatin1Char('|') + propose);
    }
    QString nom(const QString &titre, const QString &extension, const QString &filtre)
    {
        boitesDeFichiers << titre + QLatin1Char('|') + extension + QLatin1Char('|') + filtre;
        return nomsDeFichiers.isEmpty() ? QString() : nomsDeFichiers.dequeue();
    }
    int executer(QDialog &fenetre) override
    {
        if (actionsModales.isEmpty())
            return ResultatAnnuler;
        return actionsModales.dequeue()(fenetre);
    }
};
