#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Le déroulement du paramétrage du clavier : quinze touches, chacune frappée puis confirmée ;
// les touches du pavé numérique peuvent être sautées ; à la fin, le contrôle de Verr Num.
class SequenceClavier {
public:
    static constexpr int NbTouches = 15;
    static constexpr std::int32_t VerrNum = 144;
    // Deux invites par touche : frapper (2p) puis confirmer (2p + 1), chacune suivie d'une espace.
    static const std::array<QString, 2 * NbTouches> TabloInvites;

    // Ce que la fenêtre doit faire après une frappe ou un clic.
    struct Reaction {
        QString message;       // à montrer dans une boîte simple, s'il y en a un
        bool fermerOk = false; // la fenêtre se ferme avec OK
    };

    // La mise en place, à la première activation de la fenêtre.
    void FormActivate();
    Reaction FormKeyDown(std::int32_t K);
    Reaction btPaveAbsentClick();

    QString Label1() const { return label1_; }
    QString Label2() const { return label2_; }
    bool PaveAbsentVisible() const { return paveVisible_; }

    std::array<std::int32_t, NbTouches> CcTouches{};
    int ToucheActive = 0;
    bool DeuxiemeFois = false;
    std::int32_t ToucheProvisoire = 0;
    bool PeutFermer = false;
    int Sup = 0, Pav = 0, Ga = 0, Ha = 0, Dr = 0, Ba = 0, T4 = 0, T8 = 0, T6 = 0, T2 = 0;

private:
    void MontrerPosition(int p);
    Reaction ControleVerrNum();

    QString label1_;
    QString label2_ = QStringLiteral("?");
    bool paveVisible_ = false;
};
