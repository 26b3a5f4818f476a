// The letters an answer may be spelled with, by language code. A letter from outside a language's
// own alphabet would stand out among the decoy keys, and may be missing from its typeface.

const latin = (accented = '') => new RegExp(`[A-Z${accented}]`, 'u');

export const alphabets = {
  en: latin(),
  fr: latin('ÀÂÇÉÈÊËÎÏÔÙÛÜ'),
  de: latin('ÄÖÜ'),
  es: latin('ÁÉÍÓÚÜÑ'),
  pt: latin('ÁÂÃÀÇÉÊÍÓÔÕÚ'),
  ru: /[А-Я]/u,
  pl: latin('ĄĆĘŁŃÓŚŹŻ'),
  it: latin('ÀÈÉÌÒÙ'),
  he: /[\u05D0-\u05EA]/u,
  ar: /[\u0621-\u063A\u0641-\u064A]/u, // No tatweel and no vowel marks.
  ja: /[ぁ-んァ-ヴー]/u,
  id: latin(),
};

export const languages = Object.keys(alphabets);
