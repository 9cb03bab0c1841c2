#pragma once

#include <QString>
#include <functional>
#include <memory>

class QFile;
class QLockFile;

// Le dossier commun appartient à tous les membres du groupe : chacun peut y poser, ôter ou remplacer
// n'importe quel nom, au même instant qu'un autre. Tout fichier du dossier commun s'ouvre donc ici :
// jamais à travers un lien, jamais sur autre chose qu'un fichier ordinaire, jamais sans le verrou pour
// écrire, et toujours en 0664 pour que le groupe continue d'y écrire.

// Ouvre en lecture, sans suivre de lien ni rester bloqué (un tube nommé, un périphérique) : un fichier
// ordinaire seul. Faux avec la raison sinon.
bool OuvrirEnLecture(QFile &fichier, const QString &chemin, QString &raison);

// Le nom du compte de cet uid, sinon son numéro : les refus disent à qui est un fichier.
QString NomDuCompte(unsigned int uid);

// Crée « chemin » à neuf pour l'écrire : ce qui portait ce nom est ôté (un lien l'est, jamais sa cible),
// puis le fichier est créé exclusivement, sans suivre de lien, en 0664 quel que soit l'umask.
// À n'appeler que verrou tenu.
bool CreerANeuf(QFile &fichier, const QString &chemin, QString &raison);

// Donne au fichier à neuf les droits et le groupe de l'ancien fichier ordinaire « ancien » ; « groupeEcrit »
// (le journal, les notes partagées) : il reste au groupe du dossier et au moins en 0664, quoi qu'aient été
// l'ancien. Sans ancien, il reste en 0664 dans le groupe du dossier.
void ReprendreLesDroits(QFile &nouveau, const QString &ancien, bool groupeEcrit);

// Ouvre le journal pour y ajouter (et relire sa fin), créé en 0664 s'il manque ; un fichier ordinaire seul.
bool OuvrirEnAjout(QFile &fichier, const QString &chemin, QString &raison);

// Aucun nom de cette sorte dans le dossier, pas même un lien qui ne mène nulle part.
bool NomLibre(const QString &chemin);

// Un fichier ordinaire qu'on peut lire mais pas modifier (laissé en 0644 par un autre membre du groupe).
bool EcritureRefusee(const QString &chemin);

// Remplace « vers » par « de » d'un seul renommage : un lien planté sous « vers » est remplacé, pas suivi.
bool Renommer(const QString &de, const QString &vers, QString &raison);

// Le contenu du fichier, puis son nom dans le dossier, arrivent sur le disque.
bool MettreSurLeDisque(QFile &fichier);
void MettreLeDossierSurLeDisque(const QString &dossier);

// Nom du verrou des écrivains, dans le dossier commun.
QString CheminVerrou(const QString &dossierCommun);

// Un seul écrivain à la fois : fusion, retour en arrière et import tiennent ce verrou pour toute leur
// lecture-modification-écriture ; les lecteurs n'en prennent pas, le renommage leur montrant toujours un
// fichier entier. Verrou du système sur un fichier qui reste en place : il tombe avec le programme qui le
// tenait, même tué, et vaut aussi sur un partage réseau.
// « Prive » : le verrou d'un dossier de l'utilisateur (ses notes), créé avec son umask et refusé s'il est à
// un autre uid, jamais rendu au groupe.
class VerrouEcriture {
public:
    enum class Etat { Tenu, Occupe, Impossible };
    enum class Portee { Commune, Privee };

    explicit VerrouEcriture(const QString &dossierCommun, Portee portee = Portee::Commune);
    ~VerrouEcriture();
    VerrouEcriture(const VerrouEcriture &) = delete;
    VerrouEcriture &operator=(const VerrouEcriture &) = delete;

    // Une tentative, sans attendre.
    Etat essayer();
    // Tente jusqu'à l'obtenir, au plus « delaiMs » millisecondes. « patienter » est appelé à chaque tour
    // où un autre le tient (le premier compris) : il peut le dire à l'utilisateur, et renoncer en rendant
    // faux. Occupe quand le délai est passé ou qu'on a renoncé.
    Etat attendre(int delaiMs, const std::function<bool()> &patienter = {});
    void relacher();

    bool tenu() const { return tenu_; }
    const QString &dossier() const { return dossier_; }
    // Pourquoi le verrou n'a pas pu être pris (Impossible), vide sinon.
    const QString &raison() const { return raison_; }

private:
    QString dossier_;
    Portee portee_ = Portee::Commune;
    QString raison_;
    bool tenu_ = false;
    int descripteur_ = -1;
#ifndef Q_OS_UNIX
    std::unique_ptr<QLockFile> verrouQt_;
#endif
};

// Le message d'un écrivain qui attend.
inline QString MessageAttenteVerrou()
{
    return QStringLiteral("Un autre utilisateur modifie le lexique…");
}
