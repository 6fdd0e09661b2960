# The test-data writer: the court's data packet as text, for the hand-typed expected files of
# the writers' fixtures. A source (gabaritos*.py in a testdata folder) types each file's fields
# and rows and calls packet(); gabaritos.py runs every source and compares what they write with
# the files kept beside them, or rewrites the kept files from the sources.
#
#   campos: [(name, width)] in packet order; width 'i' for an integer field
#   linhas: one dict per row, name -> text, or one list of texts in field order; a field left
#           out (or None, or '') is not written, as the writer leaves a null or empty field out
import os

# Set by gabaritos.py before it runs a source: the folder the source's own folder stands for
# (its twin under the comparison's temporary folder, or the source's folder itself) and the
# list of the files written so far.
destino = None
escritos = []


def esc(v):
    # A packet escapes a carriage return and a line feed by their numbers.
    return (v.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')
            .replace('\r', '&#013;').replace('\n', '&#010;'))


def texto(campos, linhas):
    nomes = set()
    s = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>'
    for n, t in campos:
        if n in nomes:
            raise ValueError('campo repetido: %s' % n)
        nomes.add(n)
        if t == 'i':
            s += '<FIELD attrname="%s" fieldtype="i4"/>' % n
        elif isinstance(t, int) and t > 0:
            s += '<FIELD attrname="%s" fieldtype="string" WIDTH="%d"/>' % (n, t)
        else:
            raise ValueError('tipo inválido do campo %s: %r' % (n, t))
    s += '</FIELDS><PARAMS/></METADATA><ROWDATA>'
    for l in linhas:
        if isinstance(l, (list, tuple)):
            # values in field order, one for every field
            if len(l) != len(campos):
                raise ValueError('linha com %d valores para %d campos: %r' % (len(l), len(campos), l))
            l = {n: v for (n, _), v in zip(campos, l)}
        # A name typed wrong would leave its value out of the file without a word.
        desconhecidos = sorted(set(l) - nomes)
        if desconhecidos:
            raise ValueError('campos fora do layout: %s' % ', '.join(desconhecidos))
        s += '<ROW'
        for n, t in campos:
            v = l.get(n)
            if v is None or v == '':
                continue
            if not isinstance(v, str):
                raise ValueError('valor do campo %s não é texto: %r' % (n, v))
            if t == 'i' and not (v.lstrip('-').isdigit()):
                raise ValueError('valor do campo inteiro %s: %r' % (n, v))
            s += ' %s="%s"' % (n, esc(v))
        s += '/>'
    s += '</ROWDATA></DATAPACKET>'
    return s


def packet(pasta, nome, campos, linhas):
    """Writes <pasta>/<nome>.XML, pasta relative to the source's own folder."""
    if destino is None:
        raise RuntimeError('rode as fontes pelo gabaritos.py')
    caminho = os.path.normpath(os.path.join(destino, pasta, nome + '.XML'))
    if caminho in escritos:
        raise ValueError('arquivo escrito duas vezes: %s' % caminho)
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, 'w', encoding='utf-8', newline='') as f:
        f.write(texto(campos, linhas))
    escritos.append(caminho)


def linha(campos, *valores):
    """One row in field order; None leaves the field out."""
    if len(valores) > len(campos):
        raise ValueError('mais valores que campos')
    return {c[0]: v for c, v in zip(campos, valores) if v is not None}
