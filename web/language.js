// The program's language for a browser's list of languages, most preferred first, as the
// program chooses one from a desktop's list (translations/language.cpp): the first language it
// speaks, whatever the country, but that a translation named with a country (pt_BR) takes only
// that country's tag or a tag with none ("pt" meaning Brazil's, as Qt takes it); English where
// English comes first or none is spoken. The page passes its choice on to the program
// (ENV.LANGUAGE), so the page and the windows always speak alike.
function chooseLanguage(browserLanguages, spoken) {
  for (const tag of browserLanguages) {
    const [language, ...subtags] = tag.replace(/_/g, '-').split('-');
    const primary = language.toLowerCase();
    if (primary === 'en') {
      return 'en';
    }
    const country = subtags.find((subtag) => /^[A-Za-z]{2}$/.test(subtag))?.toUpperCase();
    const named = spoken.find((file) => {
      const [fileLanguage, fileCountry] = file.split('_');
      return fileLanguage === primary && (!fileCountry || !country || country === fileCountry);
    });
    if (named) {
      return named;
    }
  }
  return 'en';
}

// For the page's tests under node.
if (typeof module === 'object') {
  module.exports = { chooseLanguage };
}
