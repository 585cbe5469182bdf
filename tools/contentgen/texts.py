"""Dictionary texts in the ten languages, and the "Default" dictionary files."""

import importlib
from xml.sax.saxutils import quoteattr

from english import all_english

LANGUAGES = ["ChineseSimplified", "English", "French", "German", "Indonesian", "Italian", "Japanese",
             "Korean", "Spanish", "Vietnamese"]
MODULES = {"ChineseSimplified": "tr_zh", "French": "tr_fr", "German": "tr_de", "Indonesian": "tr_id",
           "Italian": "tr_it", "Japanese": "tr_ja", "Korean": "tr_ko", "Spanish": "tr_es", "Vietnamese": "tr_vi"}

ENGLISH = all_english()
_translations = {}


def translations(language):
    if language == "English":
        return ENGLISH
    if language not in _translations:
        try:
            _translations[language] = importlib.import_module(MODULES[language]).T
        except ImportError:
            _translations[language] = {}
    return _translations[language]


def english(key):
    return ENGLISH.get(key, key)


def chinese(key):
    return translations("ChineseSimplified").get(key, english(key))


def write_dictionaries(write):
    for language in LANGUAGES:
        own = translations(language)
        missing = [k for k in ENGLISH if k not in own]
        if missing:
            print("%s: %d texts fall back to English" % (language, len(missing)))
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Dictionaries>",
                 "  <Dictionary Language=%s>" % quoteattr(language)]
        for key in sorted(ENGLISH):
            lines.append("    <String Key=%s Value=%s />" % (quoteattr(key), quoteattr(own.get(key, ENGLISH[key]))))
        lines += ["  </Dictionary>", "</Dictionaries>"]
        write("Localization/%s/Dictionaries/Default.xml" % language, "\n".join(lines) + "\n")
