# Rebuilds every expected packet kept under src/**/testdata from its hand-typed source and
# compares it byte for byte with the file kept.
#
#   python3 gabaritos.py RAIZ            compares (the ctest); exit status 1 on any difference
#   python3 gabaritos.py RAIZ --escreve  rewrites the kept files from the sources, after a source
#                                        was corrected by hand
#
# A source is a gabaritos*.py in a testdata folder; it calls pacote.packet() with folders relative
# to its own. Every folder of .XML files under a testdata folder is either an expected-output
# folder, each of whose files some source writes, or one of the input folders listed below.
import difflib
import os
import runpy
import sys
import tempfile
import traceback

aqui = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, aqui)
import pacote  # noqa: E402

# Folders of packets the tests read, not ones a writer's output is compared with.
ENTRADAS = {
    # reference tables of the court read from the application folder
    'src/annexes/ui/testdata/aplic': 'tabelas de referência',
    'src/entry/pension/ui/testdata/aplic': 'tabelas de referência',
    'src/entry/pension/ui/testdata/aplic_titulos': 'tabelas de referência',
    'src/generation/escritores/testdata/bancos_familia/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/contabil/aplic': 'tabelas de referência',
    'src/generation/y2023/testdata/contabil2023/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/diaria_familia/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/dividas_familia/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/empenho/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/empenho/cadastro/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/licitacao_familia/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/orcamento_familia/aplic': 'tabelas de referência',
    'src/generation/escritores/testdata/orcamento_familia/aplic_sem_nivel3': 'tabelas de referência',
    'src/generation/framework/testdata/aplic_plano': 'tabelas de referência',
    'src/generation/framework/testdata/aplic_ruim': 'tabela de referência malformada',
    'src/generation/framework/testdata/aplic_semcampo': 'tabela de referência sem o campo',
    'src/generation/framework/testdata/aplic_utf8': 'tabela de referência em UTF-8',
    # the exchange file of the plan's execution, read by the import
    'src/generation/escritores/testdata/planejamento_familia/ppaexecucao': 'arquivo importado',
    # packets of the packet reader's own tests
    'src/app/packet/testdata': 'pacotes lidos pelo leitor',
}


# Expected-output folders whose source is still to be typed: their files are reported, not
# failed. A folder leaves this list when its source is written; one fully covered while listed
# is a failure, so the list cannot go stale.
PENDENTES = set()


# Kept files that their source, typed from the layout, shows to be wrong while the writer that
# made them is still to be mended: reported, not failed, until the writer is put right and the
# file rewritten from its source (--escreve). A listed file that matches its source is a failure.
DIVERGENTES = {}


def pastas_xml(raiz):
    achadas = {}
    for base, _dirs, arquivos in os.walk(os.path.join(raiz, 'src')):
        rel = os.path.relpath(base, raiz)
        partes = rel.split(os.sep)
        if 'testdata' not in partes:
            continue
        xml = sorted(a for a in arquivos if a.lower().endswith('.xml'))
        if xml:
            achadas[rel.replace(os.sep, '/')] = xml
    return achadas


def fontes(raiz):
    achadas = []
    for base, _dirs, arquivos in os.walk(os.path.join(raiz, 'src')):
        if 'testdata' not in os.path.relpath(base, raiz).split(os.sep):
            continue
        for a in sorted(arquivos):
            if a.startswith('gabaritos') and a.endswith('.py'):
                achadas.append(os.path.join(base, a))
    return sorted(achadas)


def roda(fonte, destino):
    """Runs one source with its folder standing for destino; returns the files it wrote."""
    pacote.destino = destino
    pacote.escritos = []
    runpy.run_path(fonte, run_name='__main__')
    return list(pacote.escritos)


def primeira_diferenca(a, b):
    n = min(len(a), len(b))
    i = next((k for k in range(n) if a[k] != b[k]), n)
    ini = max(0, i - 60)
    return i, a[ini:i + 60], b[ini:i + 60]


def main():
    raiz = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(aqui, '..', '..', '..'))
    escreve = '--escreve' in sys.argv[2:]
    guardadas = pastas_xml(raiz)
    falhas = []
    passou = 0
    divergentes = 0
    cobertos = {}  # kept file (relative) -> source

    with tempfile.TemporaryDirectory(prefix='gabaritos-') as tmp:
        for fonte in fontes(raiz):
            rel_fonte = os.path.relpath(fonte, raiz)
            pasta_fonte = os.path.dirname(rel_fonte)
            destino = os.path.join(raiz, pasta_fonte) if escreve else os.path.join(tmp, pasta_fonte)
            try:
                escritos = roda(fonte, destino)
            except Exception:
                falhas.append('%s: a fonte falhou\n%s' % (rel_fonte, traceback.format_exc()))
                continue
            for caminho in escritos:
                rel = os.path.relpath(caminho, raiz if escreve else tmp).replace(os.sep, '/')
                if rel in cobertos:
                    falhas.append('%s: escrito também por %s' % (rel, cobertos[rel]))
                    continue
                cobertos[rel] = rel_fonte
                if escreve:
                    passou += 1
                    continue
                guardado = os.path.join(raiz, rel)
                if not os.path.exists(guardado):
                    falhas.append('%s: a fonte %s o escreve, mas não há arquivo guardado' % (rel, rel_fonte))
                    continue
                with open(caminho, 'rb') as f:
                    novo = f.read()
                with open(guardado, 'rb') as f:
                    velho = f.read()
                if rel in DIVERGENTES:
                    if novo == velho:
                        falhas.append('%s: igual à fonte; tire-o de DIVERGENTES' % rel)
                    else:
                        divergentes += 1
                        print('DIVERGENTE %s: %s' % (rel, DIVERGENTES[rel]))
                elif novo == velho:
                    passou += 1
                else:
                    i, a, b = primeira_diferenca(novo, velho)
                    falhas.append('%s: difere da fonte %s no byte %d\n  fonte:    %r\n  guardado: %r'
                                  % (rel, rel_fonte, i, a, b))

    pendentes = 0
    for pasta, arquivos in sorted(guardadas.items()):
        if pasta in ENTRADAS:
            continue
        faltam = [a for a in arquivos if pasta + '/' + a not in cobertos]
        if pasta in PENDENTES:
            if faltam:
                pendentes += len(faltam)
                print('PENDENTE %s: %d arquivo(s) sem fonte' % (pasta, len(faltam)))
            else:
                falhas.append('%s: tem fonte para todos os arquivos; tire-a de PENDENTES' % pasta)
            continue
        for a in faltam:
            falhas.append('%s/%s: nenhuma fonte escreve este arquivo' % (pasta, a))
    for pasta in sorted(PENDENTES):
        if pasta not in guardadas:
            falhas.append('%s: pasta pendente listada que não existe mais' % pasta)
    for pasta in sorted(ENTRADAS):
        if pasta not in guardadas:
            falhas.append('%s: pasta de entrada listada que não existe mais' % pasta)

    for f in falhas:
        print('FALHA ' + f)
    print('%d passed, %d failed, %d skipped' % (passou, len(falhas), pendentes + divergentes))
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
