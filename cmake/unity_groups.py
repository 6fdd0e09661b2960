#!/usr/bin/env python3
"""Splits one target's sources into unity batches that can be compiled as one unit.

Two sources go into the same batch only when neither uses a name the other defines at file level
(a helper in an anonymous namespace, a static or const object, a type, an alias): compiled
together, a second definition would be an error, or worse, one file's helper would be picked
silently by a call in the other that meant a function of a header with the same name. A source
that defines a macro closes its batch, so the macro never reaches a file it was not written for.

Usage: unity_groups.py <batch size> <source> ...
       unity_groups.py <batch size> --lista <file of "target<TAB>source" lines>
Prints one line per source: "<group number> <source>", or with --lista "<target> <group> <source>".
"""
import re
import sys

PADROES = (
    # functions and function-like definitions at the start of a line: "QString nome(...", "static int f("
    re.compile(r'^(?=\S)(?!return|else|if|for|while|switch|case|namespace|using|typedef|template|#|delete|new)'
               r'(?:\[\[[^\]]*\]\]\s*)?(?:static\s+|constexpr\s+|const\s+|inline\s+)*'
               r'[\w:<>,\*&\s]*?[\w>\*&]\s+[\*&]*(\w+)\s*\((?:[^;]*$|.*\)[\w\s]*\{)'),
    # constants and objects: "const QString Dica = ...", "constexpr int kW = 1;", "static QHash<..> cache;"
    re.compile(r'^(?:static\s+|inline\s+)*(?:constexpr|const)\s+[\w:<>,\*&\s]+?\b(\w+)\s*(?:=|\{|\[|;)'),
    re.compile(r'^static\s+[\w:<>,\*&\s]+?\b(\w+)\s*(?:=|\{|\[|;)'),
    # types and aliases
    re.compile(r'^(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)\s*(?:[:{]|$|final)'),
    re.compile(r'^using\s+(\w+)\s*='),
)
IGNORADOS = {'main', 'TEST', 'TEST_F', 'TEST_P', 'operator', 'Q_DECLARE_METATYPE'}
MACRO = re.compile(r'^\s*#\s*define\s+(\w+)')
PALAVRA = re.compile(r'[A-Za-z_]\w*')


def nomes(caminho):
    """The names the source defines at file level, every word it uses, and whether it defines a macro."""
    achados, palavras, macro = set(), set(), False
    with open(caminho, encoding='utf-8', errors='replace') as f:
        for linha in f:
            palavras.update(PALAVRA.findall(linha))
            if MACRO.match(linha):
                macro = True
                continue
            for p in PADROES:
                m = p.match(linha)
                if m:
                    if m.group(1) not in IGNORADOS:
                        achados.add(m.group(1))
                    break
    return achados, palavras, macro


def lotes_de(tamanho, fontes):
    lotes = []  # [names defined, words used, files, closed]
    for fonte in fontes:
        if not fonte.endswith(('.cpp', '.cxx', '.cc')):
            continue
        definidos, usados, macro = nomes(fonte)
        for lote in lotes:
            if not lote[3] and not (lote[0] & usados) and not (definidos & lote[1]):
                break
        else:
            lote = [set(), set(), [], False]
            lotes.append(lote)
        lote[0] |= definidos
        lote[1] |= usados
        lote[2].append(fonte)
        lote[3] = lote[3] or macro or len(lote[2]) >= tamanho
    return [lote[2] for lote in lotes]


def main():
    tamanho = int(sys.argv[1])
    if sys.argv[2:3] == ['--lista']:
        alvos = {}
        with open(sys.argv[3], encoding='utf-8') as f:
            for linha in f:
                if '\t' in linha:
                    alvo, fonte = linha.rstrip('\n').split('\t', 1)
                    alvos.setdefault(alvo, []).append(fonte)
        for alvo, fontes in alvos.items():
            for i, lote in enumerate(lotes_de(tamanho, fontes)):
                for fonte in lote:
                    print(alvo, i, fonte)
        return
    for i, lote in enumerate(lotes_de(tamanho, sys.argv[2:])):
        for fonte in lote:
            print(i, fonte)


if __name__ == '__main__':
    main()
