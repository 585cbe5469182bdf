"""Dictionary texts in the ten languages, and the "Default" dictionary files."""

import os
from xml.sax.saxutils import quoteattr

from english import all_english

LANGUAGES = ["ChineseSimplified", "English", "French", "German", "Indonesian", "Italian", "Japanese",
             "Korean", "Spanish", "Vietnamese"]
# Column order of translations.txt after the English text.
COLUMNS = ["ChineseSimplified", "French", "German", "Indonesian", "Italian", "Japanese", "Korean", "Spanish",
           "Vietnamese"]

ENGLISH = all_english()
_translations = {}


def _load():
    """translations.txt holds each English text once with its nine translations."""
    by_text = {language: {} for language in COLUMNS}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "translations.txt")
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("|")
            assert len(parts) == len(COLUMNS) + 1, line
            for language, text in zip(COLUMNS, parts[1:]):
                by_text[language][parts[0]] = text
    for language in COLUMNS:
        _translations[language] = {key: by_text[language][text] for key, text in ENGLISH.items()
                                   if text in by_text[language]}


def translations(language):
    if language == "English":
        return ENGLISH
    if not _translations:
        _load()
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
