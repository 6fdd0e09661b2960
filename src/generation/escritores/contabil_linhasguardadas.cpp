// The journal's file lines kept from the month's one read: the chart and entity rows read once,
// each row kept in a temporary file, its order followed through the repairs and the gap
// closing, and handed back in the main query's order.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_linhasguardadas.h"
#include "generation/escritores/contabil_livrocomum.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <limits>
#include <tuple>

using contabil::livro::compararTexto;
using contabil::livro::escreverPorChaves;
using contabil::livro::numerarLinhas;
using contabil::livro::numeroDeDigitos;
using contabil::livro::semBrancosFinais;
using contabil::livro::semOrdemPropria;

namespace {

// An account's text that every collation compares as its characters: digits, points,
// dashes and blanks (a line whose account the program finds in no chart row, and whose
// text is not such, may be equal to one only as the engine compares).
bool contaSimples(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
               || c == QLatin1Char(' ');
    });
}

bool soAscii(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

void TDiarioTce::GuardarLinhasDoArquivo(TColunasDoArquivo colunas)
{
    if (!contabil::leituraUnicaDoMes())
        return;
    m_arquivo = std::make_shared<TArquivoGuardado>();
    m_arquivo->pedido = std::move(colunas);
}

void TDiarioTce::soltarLinhasGuardadas()
{
    if (m_arquivo)
        m_arquivo->valido = false;
}

void TDiarioTce::guardarLinhaDoPlano(const QPair<QString, qint64>& chave, const QList<QVariant>& b)
{
    TArquivoGuardado& a = *m_arquivo;
    if (!a.plano.contains(chave))
        a.plano.insert(chave, {b.value(2), b.value(3)});
    ++a.linhasPlano[chave];
    a.planoSimples = a.planoSimples && soAscii(chave.first) && soAscii(TextoDaColuna(b.value(2)));
}

void TDiarioTce::prepararLinhasDoArquivo(TComandoSql& consulta)
{
    TArquivoGuardado& a = *m_arquivo;
    // The entity's rows of the partition, as the main query's join finds them.
    TComandoSql e;
    e << QStringLiteral("SELECT C.DB, C.COD_TCE FROM TABEMPRESA C WHERE C.EMPRESA = ") << ValorSql{m_entidade}
      << Particao(QStringLiteral("C"));
    for (const QList<QVariant>& linha : m.Base().Consultar(e.sql, e.parametros).linhas) {
        if (linha.value(0).isNull())
            continue;
        const qint64 db = linha.value(0).toLongLong();
        if (!a.entidade.contains(db))
            a.entidade.insert(db, linha.value(1));
        ++a.linhasEntidade[db];
    }
    // Whether the line is one of the file's, as W (with what EstenderCondicao adds) asks it
    // on the line alone, asked of the entity's lines only (another entity's class is never
    // cast); then the file's columns.
    // 1: of W and what EstenderCondicao adds; 2: of W alone (the revenue-code check's).
    consulta << QStringLiteral(", CASE WHEN A.UG = ") << ValorSql{m_entidade} << QStringLiteral(" THEN CASE WHEN ")
             << m_wLinha << QStringLiteral(" THEN CASE WHEN 1 = 1") << extensaoDaLinha(a.pedido.nivelDetalha)
             << QStringLiteral(" THEN 1 ELSE 2 END ELSE 0 END ELSE 0 END AS NA_SELECAO_DO_ARQUIVO, ") << a.pedido.colunas;
}

void TDiarioTce::colunasDoArquivo(const QStringList& colunas, int primeiraColuna)
{
    // The main query's columns follow the line's mark; the category's cut comes last.
    TArquivoGuardado& a = *m_arquivo;
    a.inicio = primeiraColuna + 1;
    a.quantas = static_cast<int>(colunas.size()) - a.inicio - (a.pedido.comCategoria ? 1 : 0);
    a.colunas = colunas.mid(a.inicio, a.quantas);
    const auto coluna = [&a](const char* nome) { return IndiceDaColuna(a.colunas, QString::fromLatin1(nome)); };
    a.cTag = coluna("TAG");
    a.cEspecific = coluna("ESPECIFIC");
    a.cCodTce = coluna("COD_TCE_ENTIDADE");
    a.cDot = coluna("DOT_DEPOIS_PROJETO");
    a.cSeq = coluna("SEQ_SAGRES");
    a.cSequencia = coluna("SEQUENCIA");
    a.cReceita = coluna("ESPRC_CODIGO");
    // The line's own columns asked empty, each filled in from the column of the month's read
    // that has it.
    const QHash<QString, int> doMes{{QStringLiteral("PK_LINHA"), 0},     {QStringLiteral("EMPRESA"), 3},
                                    {QStringLiteral("MCC_DATA"), 4},     {QStringLiteral("IE"), 5},
                                    {QStringLiteral("ECTCE_CODIGO"), 9}, {QStringLiteral("DB_LINHA"), 10},
                                    {QStringLiteral("EVENTO"), 11}};
    a.copias.clear();
    for (const QString& nome : std::as_const(a.pedido.daLinha)) {
        const int i = IndiceDaColuna(a.colunas, nome);
        if (i < 0 || !doMes.contains(nome))
            throw ErroGeracao(QStringLiteral("A leitura do mês não trouxe as colunas do diário."));
        a.copias.append({i, doMes.value(nome)});
    }
    a.cDotCategoria = a.pedido.comCategoria ? static_cast<int>(colunas.size()) - 1 : -1;
    if (a.quantas <= 0 || a.cTag < 0 || a.cEspecific < 0 || a.cCodTce < 0 || a.cDot < 0 || a.cSeq < 0 || a.cSequencia < 0
        || a.cReceita < 0)
        throw ErroGeracao(QStringLiteral("A leitura do mês não trouxe as colunas do diário."));
}

qint32 TDiarioTce::guardarLinhaDoArquivo(const QList<QVariant>& linha, int primeiraColuna, TLinhaDoMes& l)
{
    TArquivoGuardado& a = *m_arquivo;
    const qint64 marca = linha.value(primeiraColuna).toLongLong();
    if (marca == 0)
        return -1;
    // The revenue codes of W's lines (without the codes of '9999').
    if (const QVariant& receita = linha.value(a.inicio + a.cReceita); !receita.isNull()) {
        const QString codigo = TextoDaColuna(receita);
        if (!codigo.startsWith(QLatin1String("9999")) && !ColunaDe(linha, 10).isNull())
            a.receitas.insert({semBrancosFinais(codigo), ColunaDe(linha, 10).toLongLong()});
    }
    if (marca != 1 || !a.valido)
        return -1;
    // The line's chart row and entity row, as the main query's inner joins find them: none,
    // and the line is not in the file; more than one, and only the engine's order tells
    // the rows apart.
    const QVariant& conta = ColunaDe(linha, 9); // the month's read: A.BALCO, A.DB
    const QVariant& db = ColunaDe(linha, 10);
    if (conta.isNull() || db.isNull())
        return -1;
    const QPair<QString, qint64> chavePlano{semBrancosFinais(TextoDaColuna(conta)), db.toLongLong()};
    const int noPlano = a.linhasPlano.value(chavePlano);
    if (noPlano == 0) {
        if (!a.planoSimples || !contaSimples(chavePlano.first))
            a.valido = false;
        return -1;
    }
    const int naEntidade = a.linhasEntidade.value(chavePlano.second);
    if (naEntidade == 0)
        return -1;
    if (noPlano > 1 || naEntidade > 1 || !a.planoSimples) {
        a.valido = false;
        return -1;
    }
    QList<QVariant> r = linha.mid(a.inicio, a.quantas);
    for (const auto& [coluna, doMes] : std::as_const(a.copias))
        r[coluna] = linha.at(doMes);
    const std::pair<QVariant, QVariant>& b = a.plano[chavePlano];
    r[a.cTag] = b.first;
    r[a.cEspecific] = b.second;
    r[a.cCodTce] = a.entidade.value(chavePlano.second);
    if (a.pedido.comCategoria) {
        static const QSet<QString> tagsDoElemento{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("40"),
                                                  QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("83")};
        if (!b.first.isNull() && tagsDoElemento.contains(semBrancosFinais(TextoDaColuna(b.first))))
            r[a.cDot] = linha.value(a.cDotCategoria);
    }
    const QVariant& sequencia = r.at(a.cSequencia);
    const qsizetype posicao = a.arquivo.Guardar(r);
    if (posicao < 0 || posicao > std::numeric_limits<qint32>::max()) {
        a.valido = false;
        return -1;
    }
    l.sequenciaNula = sequencia.isNull();
    l.sequencia = static_cast<qint32>(sequencia.toLongLong());
    return static_cast<qint32>(posicao);
}

void TDiarioTce::concluirLinhasDoArquivo()
{
    TArquivoGuardado& a = *m_arquivo;
    // Only the places stay; the chart and entity rows served the read.
    a.plano = {};
    a.linhasPlano = {};
    a.entidade = {};
    a.linhasEntidade = {};
    if (!a.valido)
        m_arquivo.reset();
}

void TDiarioTce::converterLinhasGuardadas()
{
    if (!m_arquivo)
        return;
    TArquivoGuardado& a = *m_arquivo;
    if (!a.valido || a.convertida || !a.lido)
        return;
    a.convertida = true;
    // Each kept line with its number as the main query orders it (SeqSagresNumerico of the
    // text its line has now) and, where a repair wrote it, the text written.
    a.linhas.reserve(a.arquivo.Quantas());
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
        if (l.posicao < 0)
            continue;
        TLinhaGuardada g;
        g.posicao = l.posicao;
        g.sequencia = l.sequencia;
        g.sequenciaNula = l.sequenciaNula;
        if (l.seqNula) {
            g.numero = 0;
        } else if (!l.seqEmTexto) {
            g.numero = l.seq;
        } else {
            const std::optional<qint64> n = numeroDeDigitos(QVariant(m_mes.seqTexto.value(l.chave)));
            g.numeroIncerto = !n;
            g.numero = n.value_or(0);
        }
        if (l.renumerada) {
            if (const auto t = a.textos.constFind(l.chave); t != a.textos.cend()) {
                g.texto = static_cast<qint32>(a.listaTextos.size());
                a.listaTextos << *t;
            } else {
                g.texto = -2;
            }
        }
        a.linhas.append(g);
    }
    a.textos = {};
    // Every kept row is a line of the month (a key twice: only the engine's order tells).
    if (a.linhas.size() != a.arquivo.Quantas())
        a.valido = false;
}

void TDiarioTce::renumerarLinhasGuardadas(const QString& numero, const QList<qint64>& linhas)
{
    TArquivoGuardado& a = *m_arquivo;
    if (!a.lido || !a.valido)
        return;
    // Once the month's lines are gone the kept lines are no longer found by key.
    if (a.convertida) {
        a.valido = false;
        return;
    }
    // The text written, where it is not the number's own digits (m_mes keeps it without its
    // trailing blanks).
    const std::optional<qint64> digitos = numeroDeDigitos(QVariant(numero));
    const bool texto = !digitos || QString::number(*digitos) != numero;
    for (const qint64 chave : linhas) {
        if (texto)
            a.textos.insert(chave, numero);
        else
            a.textos.remove(chave);
    }
}

void TDiarioTce::fecharLacunasGuardadas()
{
    if (!m_arquivo)
        return;
    TArquivoGuardado& a = *m_arquivo;
    if (!a.convertida)
        a.valido = false;
    if (!a.valido || a.linhas.isEmpty())
        return;
    // RenumerarSequencial's statement over the file's lines: with no number below 0, where the
    // numbers do not run without a gap, a numbered line takes the least number other than 0
    // plus the rank of its own among the distinct numbers (0 ranking first where there are
    // unnumbered lines) less that least number's rank, an unnumbered one 0; a line without
    // SEQUENCIA is not reached. A number below 0 is walked line by line: only the engine's
    // order tells.
    QList<qint64> numeros;
    numeros.reserve(a.linhas.size());
    for (const TLinhaGuardada& l : std::as_const(a.linhas)) {
        if (l.numeroIncerto) {
            a.valido = false;
            return;
        }
        numeros.append(l.numero);
    }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    const qint64 menor = numeros.first(), maior = numeros.last();
    if (menor < 0) {
        a.valido = false;
        return;
    }
    if (maior - menor + 1 == numeros.size())
        return;
    const qint64 primeiro = menor == 0 ? numeros.value(1) : menor;
    for (TLinhaGuardada& l : a.linhas) {
        if (l.sequenciaNula)
            continue;
        const qint64 ordem = std::lower_bound(numeros.cbegin(), numeros.cend(), l.numero) - numeros.cbegin() + 1;
        l.numero = l.numero == 0 ? 0 : primeiro - (menor == 0 ? 2 : 1) + ordem;
        l.texto = -2;
    }
}

namespace {

// The kept rows of the journal's file in the main query's order (`Linha`: the kept line,
// its place and number), each with the number the repairs left on its line.
template <class Linha>
class TCursorLinhasGuardadas final : public ICursorConsulta
{
public:
    TCursorLinhasGuardadas(std::shared_ptr<void> dono, TLinhasEmArquivo& arquivo, QStringList colunas, int cSeq,
                           QList<Linha> ordem, QStringList textos)
        : m_dono(std::move(dono)), m_arquivo(arquivo), m_colunas(std::move(colunas)), m_cSeq(cSeq),
          m_ordem(std::move(ordem)), m_textos(std::move(textos))
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_proxima >= m_ordem.size()) {
            // The kept rows and their order go with the last row, the file's other steps
            // still to come.
            m_dono.reset();
            m_ordem = {};
            m_textos = {};
            m_proxima = 0;
#if defined(__GLIBC__)
            // What the month took while the journal was written goes back to the system
            // before the run's next files: the allocator keeps freed memory otherwise.
            malloc_trim(0);
#endif
            return false;
        }
        const Linha& o = m_ordem.at(m_proxima++);
        if (!m_arquivo.Ler(o.posicao, linha))
            throw ErroGeracao(QStringLiteral("Não foi possível ler de volta as linhas do diário guardadas no arquivo "
                                             "temporário da geração. Verifique o espaço livre na pasta temporária e gere "
                                             "os arquivos novamente."));
        if (o.texto == -2)
            linha[m_cSeq] = QVariant(QString::number(o.numero));
        else if (o.texto >= 0)
            linha[m_cSeq] = QVariant(m_textos.at(o.texto));
        return true;
    }

private:
    std::shared_ptr<void> m_dono;
    TLinhasEmArquivo& m_arquivo;
    QStringList m_colunas;
    int m_cSeq;
    QList<Linha> m_ordem;
    QStringList m_textos;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> TDiarioTce::LinhasGuardadasDoArquivo()
{
    const std::shared_ptr<TArquivoGuardado> a = std::exchange(m_arquivo, nullptr);
    if (!a || !a->lido || !a->valido || !a->convertida || !a->arquivo.Valida())
        return nullptr;
    // ORDER BY SeqSagresNumerico, A.SEQUENCIA: NULL first; two rows of one place in that
    // order, or a number only the engine reads, leave the order to it.
    for (const TLinhaGuardada& l : std::as_const(a->linhas))
        if (l.numeroIncerto)
            return nullptr;
    const auto chave = [](const TLinhaGuardada& l) { return std::tuple(l.numero, !l.sequenciaNula, l.sequencia); };
    std::sort(a->linhas.begin(), a->linhas.end(),
              [&](const TLinhaGuardada& x, const TLinhaGuardada& y) { return chave(x) < chave(y); });
    for (qsizetype i = 1; i < a->linhas.size(); ++i)
        if (chave(a->linhas.at(i)) == chave(a->linhas.at(i - 1)))
            return nullptr;
    TLinhasEmArquivo& arquivo = a->arquivo;
    QStringList colunas = a->colunas;
    const int cSeq = a->cSeq;
    QList<TLinhaGuardada> ordem = std::exchange(a->linhas, {});
    QStringList textos = std::exchange(a->listaTextos, {});
    return std::make_unique<TCursorLinhasGuardadas<TLinhaGuardada>>(a, arquivo, std::move(colunas), cSeq, std::move(ordem),
                                                                    std::move(textos));
}
