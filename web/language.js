// The program's language for a browser's list of languages, most preferred first, by the rule the
// program chooses one by from a desktop's list (translations/language.cpp), over the same table
// of languages (translations/languages.tsv, which the build writes as brelvaneLanguages into
// languages.js): the first tag of the list that a language's row takes, English where English
// comes first or none is spoken. A row's patterns take a tag as that file says, the most precise
// match winning. The page passes its choice on to the program (ENV.LANGUAGE), so the page and
// the windows always speak alike.
function chooseLanguage(browserLanguages, languages) {
  // A tag's language, script and country, however it is written ("zh-Hant-TW", "pt_BR.UTF-8").
  const tagOf = (text) => {
    const parts = text.split(/[.@]/)[0].replace(/_/g, '-').split('-').filter(Boolean);
    const tag = { language: (parts.shift() ?? '').toLowerCase(), script: '', region: '' };
    for (const part of parts) {
      if (part.length === 4 && !tag.script) {
        tag.script = part[0].toUpperCase() + part.slice(1).toLowerCase();
      } else if ((part.length === 2 || part === '*') && !tag.region) {
        tag.region = part.toUpperCase();
      }
    }
    return tag;
  };
  const precision = (pattern, tag) => {
    if (pattern.language !== tag.language || (pattern.script && pattern.script !== tag.script)
      || (pattern.region !== '*' && pattern.region !== tag.region)) {
      return -1;
    }
    return (pattern.script ? 2 : 0) + (pattern.region && pattern.region !== '*' ? 1 : 0);
  };
  for (const text of browserLanguages) {
    const tag = tagOf(text);
    if (tag.language === 'en') {
      return 'en';
    }
    let best = null;
    let bestPrecision = -1;
    for (const row of languages) {
      for (const pattern of row.chosenFor) {
        const matched = precision(tagOf(pattern), tag);
        if (matched > bestPrecision) {
          bestPrecision = matched;
          best = row.code;
        }
      }
    }
    if (best) {
      return best;
    }
  }
  return 'en';
}

// For the page's tests under node.
if (typeof module === 'object') {
  module.exports = { chooseLanguage };
}
