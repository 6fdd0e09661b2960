#!/usr/bin/env python3
"""Cases of cmake/unity_groups.py: which sources may share a batch."""
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unity_groups  # noqa: E402


class Lotes(unittest.TestCase):
    def lotes(self, fontes, cabecalho=''):
        with tempfile.TemporaryDirectory() as pasta:
            caminhos = []
            for nome, texto in fontes.items():
                caminho = os.path.join(pasta, nome)
                with open(caminho, 'w', encoding='utf-8') as f:
                    f.write(textwrap.dedent(texto))
                caminhos.append(caminho)
            with open(os.path.join(pasta, 'familia.h'), 'w', encoding='utf-8') as f:
                f.write(textwrap.dedent(cabecalho))
            unity_groups._declarados.clear()
            return [sorted(os.path.basename(c) for c in lote) for lote in unity_groups.lotes_de(8, caminhos)]

    def test_quem_divide_um_lote(self):
        casos = [
            ('the same helper in two anonymous namespaces',
             {'a.cpp': 'namespace {\nint ler() { return 1; }\n}\nint fa() { return ler(); }\n',
              'b.cpp': 'namespace {\nint ler() { return 2; }\n}\nint fb() { return ler(); }\n'}, '', 2),
            ('the same helper, each in a namespace of its own file',
             {'a.cpp': 'namespace teste_a {\nnamespace {\nint ler() { return 1; }\n}\nint fa() { return ler(); }\n}\n',
              'b.cpp': 'namespace teste_b {\nnamespace {\nint ler() { return 2; }\n}\nint fb() { return ler(); }\n}\n'},
             '', 1),
            ('a namespace another source names',
             {'a.cpp': 'namespace teste_a {\nint ler() { return 1; }\n}\n',
              'b.cpp': 'int ler() { return 2; }\nint fb() { return teste_a::ler() + ler(); }\n'}, '', 2),
            ('a namespace another source opens with a using-directive',
             {'a.cpp': 'namespace teste_a {\nstatic int ler() { return 1; }\n}\n',
              'b.cpp': 'using namespace teste_a;\nint fb() { return 2; }\n',
              'c.cpp': 'namespace {\nint ler() { return 3; }\n}\nint fc() { return ler(); }\n'}, '', 2),
            ('a function the folder\'s header declares, called by the other',
             {'a.cpp': 'int texto(int v) { return v; }\n', 'b.cpp': 'int fb() { return texto(2); }\n'},
             'int texto(int v);\n', 1),
            ('the same function undeclared: a helper of its file',
             {'a.cpp': 'int texto(int v) { return v; }\n', 'b.cpp': 'int fb() { return texto(2); }\n'}, '', 2),
            ('a using-declaration is a name of its file',
             {'a.cpp': 'using licitacao::Numero;\nint fa() { return Numero(); }\n',
              'b.cpp': 'namespace {\nint Numero() { return 2; }\n}\nint fb() { return Numero(); }\n'}, '', 2),
            ('braces in texts and comments do not close the namespace',
             {'a.cpp': 'namespace teste_a {\nconst char* s = "}}";\n// }\n/* } */\nconst char* r = R"x(})x";\n'
                       'int ler() { return \'}\'; }\n}\n',
              'b.cpp': 'namespace teste_b {\nint ler() { return 2; }\n}\n'}, '', 1),
            ('a member written at the line\'s start is not at file level',
             {'a.cpp': 'struct A {\nint ler() { return 1; }\n};\n',
              'b.cpp': 'struct B;\nint fb(B& b) { return b.ler(); }\n'}, '', 1),
        ]
        for nome, fontes, cabecalho, esperados in casos:
            with self.subTest(nome):
                self.assertEqual(len(self.lotes(fontes, cabecalho)), esperados)

    def test_uma_macro_fecha_o_lote(self):
        lotes = self.lotes({'a.cpp': '#define X 1\nint fa() { return X; }\n', 'b.cpp': 'int fb() { return 2; }\n'})
        self.assertEqual(lotes, [['a.cpp'], ['b.cpp']])


class FontesDeTeste(unittest.TestCase):
    def test_cada_fonte_de_teste_no_seu_namespace(self):
        # A test source outside a namespace of its own shares no batch with its folder's others,
        # which all define helpers of the same names (ler, Pasta, Caso, ...).
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        fora = []
        for pasta in ('src', 'tests'):
            for base, _, arquivos in os.walk(os.path.join(raiz, pasta)):
                for arquivo in arquivos:
                    if arquivo.endswith('_test.cpp'):
                        nome = 'teste_' + arquivo[:-len('_test.cpp')]
                        with open(os.path.join(base, arquivo), encoding='utf-8') as f:
                            if ('namespace ' + nome + ' {') not in f.read():
                                fora.append(os.path.relpath(os.path.join(base, arquivo), raiz))
        self.assertEqual(fora, [], 'test sources without their namespace teste_<file>')


if __name__ == '__main__':
    unittest.main()
