#pragma once

#include <QString>
#include <stdexcept>

// Échec imprévu d'une lecture, d'une écriture ou d'une conversion : il interrompt l'opération
// en cours et parvient à l'utilisateur par le rapport d'erreur, jamais par un plantage.
class ErreurFichier : public std::runtime_error {
public:
    ErreurFichier(const QString &fichier, const QString &raison);
    const QString &fichier() const { return fichier_; }
    const QString &raison() const { return raison_; }

private:
    QString fichier_;
    QString raison_;
};

// Texte du rapport d'erreur : le fichier en cause puis la raison donnée par le système.
QString TexteErreur(const QString &fichier, const QString &raison);

// La raison d'un échec du système (errno), en français pour les cas courants.
QString RaisonSysteme(int numero);

class QFileDevice;
// La raison du dernier échec d'un fichier, en français : celle du système (« errno » relevé juste après
// l'échec) quand on la connaît, sinon celle de Qt.
QString RaisonFichier(const QFileDevice &fichier, int numero);
