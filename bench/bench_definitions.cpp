// Des définitions démesurées (60 000 et 120 000 caractères, en mots ou d'un seul tenant) : le PDF et la
// fenêtre qui ouvre le document, à côté de la même grille aux définitions ordinaires.
#include "dialoguesscriptes.h"
#include "exportpdf.h"
#include "grille.h"
#include "noyau/document.h"
#include "outilsbench.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Tours = 5;

// Builds a document of 13 × 13 blank cells with 13 definitions each way. An empty longue leaves
// them all ordinary, which gives the baseline; otherwise longue takes the place of the first
// horizontal one.
DocumentGrille Treize(const QString &longue)
{
    // One space per cell: 169 is 13 × 13 and must follow the grid size.
    DocumentGrille d{ReglagesDUneGrilleNouvelle(13, 13), QString(169, QLatin1Char(' ')), {}, {}};
    for (int n = 1; n <= 13; ++n) {
        d.definitionsH << QStringLiteral("Horizontale %1, été = hiver").arg(n);
        d.definitionsV << QStringLiteral("Verticale %1 : île, « mer »").arg(n);
    }
    // Replacing instead of appending keeps 26 definitions, so a long document differs from the
    // ordinary one by a single text.
    if (!longue.isEmpty())
        d.definitionsH[0] = longue;
    return d;
}

// The fixed seed yields the same text on every run, so timings stay comparable.
QString EnMots(qsizetype longueur)
{
    QRandomGenerator hasard(3);
    QString texte;
    while (texte.size() < longueur) {
        // bounded(8) gives 0 to 7, hence words of 2 to 9 letters.
        const int lettres = 2 + int(hasard.bounded(8));
        for (int i = 0; i < lettres; ++i)
            texte += QLatin1Char(char('a' + hasard.bounded(26)));
        texte += QLatin1Char(' ');
    }
    // The last word and its space may overshoot by up to 9 characters; the cut restores the exact
    // length.
    return texte.left(longueur);
}

// Des secondes par mesure, au pire : quelques-unes suffisent.
double MedianeMs(const std::function<void()> &travail)
{
    return Mediane(travail, {}, Tours);
}

double Pdf(const DocumentGrille &d)
{
    // Converting the document to a grid is inside the measured work. A refused PDF is reported on
    // stderr, but its round still counts in the median.
    return MedianeMs([&] {
        QString raison;
        const QByteArray pdf = PdfDeLaGrille(GrilleDuDocument(d, QString()), {d.definitionsH, d.definitionsV},
                                             true, QStringLiteral("Grille"), raison);
        if (pdf.isEmpty())
            std::fprintf(stderr, "PDF refusé : %s\n", qPrintable(raison));
    });
}

// La fenêtre ouvre le document et montre son panneau de définitions.
double Fenetre(const DocumentGrille &d, const QString &dossier)
{
    const QString chemin = dossier + QStringLiteral("/long.qdo");
    QFile f(chemin);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(EcrireDocument(d));
    f.close();
    return MedianeMs([&] {
        DialoguesScriptes dialogues;
        TForm1 fenetre(dialogues, {chemin});
        fenetre.show();
        // The grid may not exist yet when show returns: the event loop has to run until the
        // document is open.
        while (!fenetre.Session().grille().existe())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    });
}
} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, since Qt chooses its platform there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dossier;
    qputenv("HOME", dossier.path().toUtf8());
    qputenv("QUADRI_DOSSIER_COMMUN", (dossier.path() + QStringLiteral("/")).toUtf8());
    QApplication application(argc, argv);
    const DocumentGrille ordinaire = Treize({});
    const double pdfOrdinaire = Pdf(ordinaire), fenetreOrdinaire = Fenetre(ordinaire, dossier.path());
    std::printf("13 × 13, 26 définitions ordinaires : PDF %.1f ms, fenêtre %.1f ms (médiane de %d)\n",
                pdfOrdinaire, fenetreOrdinaire, Tours);
    for (const qsizetype longueur : {qsizetype(60000), qsizetype(120000)})
        for (const bool mots : {true, false}) {
            const DocumentGrille d = Treize(mots ? EnMots(longueur) : QString(longueur, QLatin1Char('x')));
            const double pdf = Pdf(d), fenetre = Fenetre(d, dossier.path());
            std::printf("une définition de %6lld caractères %-16s : PDF %8.1f ms (×%.1f, cible < 2 000 ms), "
                        "fenêtre %7.1f ms (×%.1f)\n",
                        static_cast<long long>(longueur), mots ? "en mots" : "d'un seul tenant", pdf,
                        pdf / pdfOrdinaire, fenetre, fenetre / fenetreOrdinaire);
        }
    return 0;
}
