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

Two kinds of file-level names cannot reach another source, and do not keep two sources apart:
- a name defined inside a named namespace that the other source never mentions (it can neither
  name it, nor open the namespace, nor bring it in with a using-directive); a test source that
  wraps its cases and helpers in a namespace of its own therefore shares a batch with the others;
- a function with external linkage (neither static nor in an anonymous namespace) that a header
  of its own folder declares: it is the one definition every includer of that header calls anyway.
Everything else defined at file level (anonymous namespaces, statics, constants, types) keeps its
source apart from every source that uses the name, as before.
"""
import glob
import os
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
    # a using-declaration brings a name into the file's scope: "using licitacao::NumeroLicitacao;"
    re.compile(r'^\s*using\s+(?!namespace\b)[\w:]*::(\w+)\s*;'),
)
DIRETIVA = re.compile(r'^\s*using\s+namespace\s+([\w:]+)\s*;')
IGNORADOS = {'main', 'TEST', 'TEST_F', 'TEST_P', 'operator', 'Q_DECLARE_METATYPE'}
MACRO = re.compile(r'^\s*#\s*define\s+(\w+)')
PALAVRA = re.compile(r'[A-Za-z_]\w*')


NAMESPACE = re.compile(r'^\s*(?:inline\s+)?namespace(?:\s+([\w:]+))?\s*\{')
CHAMADA = re.compile(r'\b(\w+)\s*\(')


def sem_textos(linha, estado):
    """The line without comments and string or character literals (braces in them do not count).
    `estado` carries an open block comment ('*') or raw string (its closing delimiter) across lines."""
    saida = []
    i, n = 0, len(linha)
    while i < n:
        if estado[0] == '*':
            fim = linha.find('*/', i)
            if fim < 0:
                return ''.join(saida)
            estado[0], i = None, fim + 2
            continue
        if estado[0]:
            fim = linha.find(estado[0], i)
            if fim < 0:
                return ''.join(saida)
            i, estado[0] = fim + len(estado[0]), None
            continue
        c = linha[i]
        if linha.startswith('//', i):
            break
        if linha.startswith('/*', i):
            estado[0], i = '*', i + 2
            continue
        m = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', linha[i:])
        if m and (i == 0 or not (linha[i - 1].isalnum() or linha[i - 1] == '_')):
            estado[0], i = ')' + m.group(1) + '"', i + m.end()
            continue
        if c in '"\'':
            if c == "'" and i > 0 and linha[i - 1].isalnum():
                saida.append(' ')  # a digit separator (1'000)
                i += 1
                continue
            j = i + 1
            while j < n and linha[j] != c:
                j += 2 if linha[j] == '\\' else 1
            saida.append(' ')
            i = j + 1
            continue
        saida.append(c)
        i += 1
    return ''.join(saida)


def nomes(caminho):
    """The names the source defines at file level, every word it uses, whether it defines a macro,
    and the namespaces it opens at file level with a using-directive (which then reach every later
    source of its batch). A defined name maps to the named namespaces that hide it (see the module's
    text): None when nothing does, a set of namespace names when another source reaches it only by
    mentioning one of them."""
    achados, palavras, macro, abertos = {}, set(), False, set()
    pasta = os.path.dirname(os.path.abspath(caminho))
    declarados = declarados_na_pasta(pasta)
    estado = [None]
    profundidade = 0
    espacos = []  # (name or '' for an anonymous namespace, depth inside its brace)
    with open(caminho, encoding='utf-8', errors='replace') as f:
        for linha in f:
            palavras.update(PALAVRA.findall(linha))
            limpa = sem_textos(linha, estado)
            if MACRO.match(linha):
                macro = True
            elif profundidade == len(espacos):  # at file level (only namespaces are open)
                d = DIRETIVA.match(limpa)
                if d:
                    abertos.add(d.group(1).split('::')[-1])
                for i, p in enumerate(PADROES):
                    m = p.match(linha)
                    if m:
                        nome = m.group(1)
                        if nome in IGNORADOS:
                            break
                        anonimo = any(not e[0] for e in espacos)
                        externo = (i == 0 and not anonimo and not linha.lstrip().startswith('static')
                                   and nome in declarados)
                        if externo:
                            break
                        nomeados = {e[0].split('::')[-1] for e in espacos if e[0]}
                        acrescentar(achados, nome, nomeados or None)
                        break
            ns = NAMESPACE.match(limpa)
            for c in limpa:
                if c == '{':
                    profundidade += 1
                    if ns is not None:
                        espacos.append((ns.group(1) or '', profundidade))
                        ns = None
                elif c == '}':
                    if espacos and espacos[-1][1] == profundidade:
                        espacos.pop()
                    profundidade = max(0, profundidade - 1)
    return achados, palavras, macro, abertos


_declarados = {}


def declarados_na_pasta(pasta):
    """The names called or declared as functions in the headers of a folder."""
    if pasta not in _declarados:
        nomes_h = set()
        for h in glob.glob(os.path.join(pasta, '*.h')):
            estado = [None]
            with open(h, encoding='utf-8', errors='replace') as f:
                for linha in f:
                    nomes_h.update(CHAMADA.findall(sem_textos(linha, estado)))
        _declarados[pasta] = nomes_h
    return _declarados[pasta]


def alcanca(definidos, usados, abertos):
    """Does a source that uses the words `usados` reach a name of `definidos`, with the
    namespaces `abertos` opened to the batch by using-directives?"""
    for nome, guarda in definidos.items():
        if nome in usados and (guarda is None or guarda & usados or guarda & abertos):
            return True
    return False


def acrescentar(destino, nome, guarda):
    """Records a defined name with the namespaces that hide it (None: nothing hides it,
    which a definition elsewhere in a namespace does not undo)."""
    if guarda is None:
        destino[nome] = None
    elif destino.get(nome, set()) is not None:
        destino.setdefault(nome, set()).update(guarda)


def juntar(destino, definidos):
    for nome, guarda in definidos.items():
        acrescentar(destino, nome, guarda)


def lotes_de(tamanho, fontes):
    lotes = []  # [names defined, words used, files, closed, namespaces opened]
    for fonte in fontes:
        if not fonte.endswith(('.cpp', '.cxx', '.cc')):
            continue
        definidos, usados, macro, abertos = nomes(fonte)
        for lote in lotes:
            todos = lote[4] | abertos
            if not lote[3] and not alcanca(lote[0], usados, todos) and not alcanca(definidos, lote[1], todos):
                break
        else:
            lote = [{}, set(), [], False, set()]
            lotes.append(lote)
        juntar(lote[0], definidos)
        lote[1] |= usados
        lote[4] |= abertos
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
