#pragma once

#include <QString>

// Les champs de texte du format ipuz (titre, auteur, définitions) sont du HTML restreint : entités
// (« &amp; », « &#233; ») et quelques balises de mise en forme (« <i> », « <b> », « <br/> »).

// Le texte que lit le verbicruciste : entités décodées, « <br> » en fin de ligne, les autres balises ôtées
// (leur texte reste). Un « < » ou un « & » qui n'ouvre ni balise ni entité reste tel quel.
QString TexteDuHtmlIpuz(const QString &html);

// Le texte écrit pour le format : « & », « < » et « > » en entités, la fin de ligne en « <br/> ».
QString HtmlIpuzDuTexte(const QString &texte);
