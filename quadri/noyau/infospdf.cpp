/*
 * Appends an incremental update to a finished PDF: the original bytes stay in place, followed by a
 * new information object, a one-entry cross-reference table and a trailer. The object numbers, the
 * root and the previous table's offset are read from the last trailer, and /Prev chains the new
 * table to that one. If any of these can't be read, the result is empty.
 */
#include "infospdf.h"

#include <QRegularExpression>

namespace {
// Une chaîne PDF en UTF-16 gros-boutien, marque d'ordre en tête, écrite en hexadécimal : aucun caractère
// n'a à s'échapper.
QByteArray ChainePdf(const QString &texte)
{
    QByteArray octets("\xfe\xff", 2);
    for (const QChar c : texte) {
        // High byte first: « é » (U+00E9) gives <FEFF00E9>.
        octets += char(c.unicode() >> 8);
        octets += char(c.unicode() & 0xff);
    }
    return '<' + octets.toHex().toUpper() + '>';
}
} // namespace

QByteArray AvecInfos(const QByteArray &pdf, const InfosPdf &infos)
{
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return {};
    // Latin-1 turns each byte into one character, so binary bytes can't upset the search.
    const QString fin = QString::fromLatin1(pdf.mid(trailer));
    const QRegularExpressionMatch info =
        QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R")).match(fin);
    const QRegularExpressionMatch racine =
        QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(fin);
    const QRegularExpressionMatch taille = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(fin);
    const QRegularExpressionMatch avant =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(fin);
    if (!info.hasMatch() || !racine.hasMatch() || !taille.hasMatch() || !avant.hasMatch())
        return {};
    // La date de création de l'ancien dictionnaire, s'il la porte.
    QByteArray date;
    const QByteArray debutInfo = info.captured(1).toLatin1() + ' ' + info.captured(2).toLatin1() + " obj";
    const qsizetype ancien = pdf.indexOf(debutInfo);
    if (ancien >= 0) {
        const qsizetype finAncien = pdf.indexOf("endobj", ancien);
        const QRegularExpressionMatch d =
            QRegularExpression(QStringLiteral("/CreationDate\\s*(\\([^)]*\\))"))
                .match(QString::fromLatin1(pdf.mid(ancien, finAncien < 0 ? -1 : finAncien - ancien)));
        if (d.hasMatch())
            date = d.captured(1).toLatin1();
    }

    QByteArray sortie = pdf;
    if (!sortie.endsWith('\n'))
        sortie += '\n';
    // Taken after the newline that may have been added, since the table entry must give the
    // object's exact byte offset.
    const qsizetype position = sortie.size();
    // Reusing the old number and generation makes this object supersede the old one, so /Info
    // still refers to it.
    sortie += debutInfo + "\n<<\n";
    // An empty value writes no key, and the old dictionary's value isn't carried over.
    const auto champ = [&](const char *nom, const QString &valeur) {
        if (!valeur.isEmpty())
            sortie += QByteArray("/") + nom + ' ' + ChainePdf(valeur) + '\n';
    };
    champ("Title", infos.titre);
    champ("Author", infos.auteur);
    champ("Subject", infos.sujet);
    champ("Creator", infos.createur);
    champ("Producer", infos.producteur);
    if (!date.isEmpty())
        sortie += "/CreationDate " + date + '\n';
    sortie += ">>\nendobj\n";
    // Measured before the word xref is written, because startxref must point at it. An object at
    // offset 1234 with generation 0 gets the entry « 0000001234 00000 n », and the two-byte line
    // ending brings it to twenty.
    const qsizetype xref = sortie.size();
    // Une seule entrée de vingt octets, pour l'objet redéfini.
    sortie += "xref\n" + info.captured(1).toLatin1() + " 1\n" +
              QByteArray::number(position).rightJustified(10, '0') + ' ' +
              info.captured(2).toLatin1().rightJustified(5, '0') + " n\r\n";
    sortie += "trailer\n<<\n/Size " + taille.captured(1).toLatin1() + "\n/Info " +
              info.captured(1).toLatin1() + ' ' + info.captured(2).toLatin1() + " R\n/Root " +
              racine.captured(1).toLatin1() + "\n/Prev " + avant.captured(1).toLatin1() +
              "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return sortie;
}
