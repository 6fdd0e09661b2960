// The journal's read declared once (the joins, the line's own columns and the order of the
// main query) and the file's lines kept from the month's one read: the joined rows read once
// and found for each line, each row kept in a temporary file, its number followed through the
// repairs and the gap closing, and the rows handed back in the declared order.
#include "generation/escritores/contabil_linhasguardadas.h"

#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_livrocomum.h"

#include "generation/framework/colunasemmemoria.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <limits>
#include <tuple>

using contabil::livro::numeroDeDigitos;
using contabil::livro::semBrancosFinais;

// ---- The journal's read ----------------------------------------------------------

namespace contabil {

namespace {

QString juncao(const TJuncaoDiario& j, bool interna)
{
    QStringList chave;
    for (const TJuncaoDiario::TChave& k : j.chave)
        chave << (interna ? k.porExpressao : k.daJuncao) + QStringLiteral(" = ") + k.daLinha;
    return (interna ? QStringLiteral(" INNER JOIN ") : QStringLiteral("LEFT JOIN ")) + j.tabela + QLatin1Char(' ') + j.alias
           + QStringLiteral(" ON ") + chave.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
}

QString comNome(const QString& expressao, const QString& alias, const QString& nome)
{
    return expressao == alias + QLatin1Char('.') + nome ? expressao : expressao + QStringLiteral(" AS ") + nome;
}

QString vazia(const QString& tipo, const QString& nome)
{
    return QStringLiteral("CAST(NULL AS ") + tipo + QStringLiteral(") AS ") + nome;
}

} // namespace

QString TJuncaoDiario::Interna() const
{
    return juncao(*this, true);
}

QString TJuncaoDiario::Externa() const
{
    return juncao(*this, false);
}

QString TLeituraDiario::ColunaDaJuncao(const QString& nome, bool comoVazia) const
{
    for (const TJuncaoDiario* j : {&plano, &entidade})
        for (const TColunaDaJuncao& c : j->colunas)
            if (c.nome == nome)
                return comoVazia ? vazia(c.tipoVazio, c.nome) : comNome(c.expressao, j->alias, c.nome);
    throw ErroGeracao(QStringLiteral("A coluna %1 não faz parte das junções do diário.").arg(nome));
}

QString TLeituraDiario::ColunaDaLinha(const QString& nome, bool comoVazia) const
{
    for (const TColunaDaLinha& c : daLinha)
        if (c.nome == nome)
            return comoVazia ? vazia(c.tipoVazio, c.nome) : comNome(c.daLinha, QStringLiteral("A"), c.nome);
    throw ErroGeracao(QStringLiteral("A coluna %1 não faz parte das colunas da linha do diário.").arg(nome));
}

int TLeituraDiario::ColunaDoMes(const QString& coluna) const
{
    return static_cast<int>(colunasDoMes.indexOf(coluna));
}

QString TLeituraDiario::Ordem() const
{
    QStringList l;
    for (const TChaveDaOrdem& k : ordem)
        l << k.expressao;
    return l.join(QStringLiteral(", "));
}

const TLeituraDiario& LeituraDiario()
{
    static const TLeituraDiario leitura = [] {
        TLeituraDiario l;
        // The line's chart row: compared on the chart's side as expressions, the engine hashes
        // the chart once and takes each line's row from it (by the chart's index it looked the
        // chart up once per line).
        l.plano = {QStringLiteral("CONPLA_TCE"),
                   QStringLiteral("B"),
                   {{QStringLiteral("B.BALCO"), QStringLiteral("A.BALCO"), QStringLiteral("B.BALCO || ''")},
                    {QStringLiteral("B.DB"), QStringLiteral("A.DB"), QStringLiteral("B.DB + 0")}},
                   {{QStringLiteral("B.TAG"), QStringLiteral("TAG"), QStringLiteral("VARCHAR(1)")},
                    {QStringLiteral("B.ESPECIFIC"), QStringLiteral("ESPECIFIC"), QStringLiteral("VARCHAR(1)")}}};
        // The line's entity row: as an inner join (a selection that names the entity on C and
        // the partition on both) compared on the entities' side as expressions, so the engine
        // reads the entity's row once; by their key it looked one up on every line.
        l.entidade = {QStringLiteral("TABEMPRESA"),
                      QStringLiteral("C"),
                      {{QStringLiteral("C.EMPRESA"), QStringLiteral("A.UG"), QStringLiteral("C.EMPRESA + 0")},
                       {QStringLiteral("C.DB"), QStringLiteral("A.DB"), QStringLiteral("C.DB + 0")}},
                      {{QStringLiteral("C.COD_TCE"), QStringLiteral("COD_TCE_ENTIDADE"), QStringLiteral("VARCHAR(1)")}}};
        l.colunasDoMes = {QStringLiteral("A.PK_CONDIA_TCE"),
                          QStringLiteral("A.SEQ_SAGRES"),
                          QStringLiteral("A.SEQ_SAGRES_ENVIADO"),
                          QStringLiteral("A.UG"),
                          QStringLiteral("A.DATAE"),
                          QStringLiteral("A.IE"),
                          QStringLiteral("A.AUTOMA"),
                          QStringLiteral("A.DEBIT"),
                          QStringLiteral("A.CREDI"),
                          QStringLiteral("A.BALCO"),
                          QStringLiteral("A.DB"),
                          QStringLiteral("A.EVENTO"),
                          QStringLiteral("A.FONGRUPO")};
        l.daLinha = {{QStringLiteral("PK_LINHA"), QStringLiteral("A.PK_CONDIA_TCE"), QStringLiteral("INTEGER")},
                     {QStringLiteral("EMPRESA"), QStringLiteral("A.UG"), QStringLiteral("INTEGER")},
                     {QStringLiteral("MCC_DATA"), QStringLiteral("A.DATAE"), QStringLiteral("DATE")},
                     {QStringLiteral("IE"), QStringLiteral("A.IE"), QStringLiteral("VARCHAR(1)")},
                     {QStringLiteral("ECTCE_CODIGO"), QStringLiteral("A.BALCO"), QStringLiteral("VARCHAR(1)")},
                     {QStringLiteral("DB_LINHA"), QStringLiteral("A.DB"), QStringLiteral("INTEGER")},
                     {QStringLiteral("EVENTO"), QStringLiteral("A.EVENTO"), QStringLiteral("VARCHAR(1)")}};
        // The ledger order: the entry number as a number, then the line's place (NULL first).
        l.ordem = {{SeqSagresNumerico(QStringLiteral("A")), QStringLiteral("SEQ_SAGRES"), true},
                   {QStringLiteral("A.SEQUENCIA"), QStringLiteral("SEQUENCIA"), false}};
        return l;
    }();
    return leitura;
}

} // namespace contabil

// ---- The kept rows ----------------------------------------------------------------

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

const char* const ColunasAusentes = "A leitura do mês não trouxe as colunas do diário.";

} // namespace

TLinhasGuardadas::TLinhasGuardadas(TDiarioTce::TColunasDoArquivo pedido) : m_pedido(std::move(pedido)) {}

void TLinhasGuardadas::GuardarLinhaDoPlano(const QPair<QString, qint64>& chave, const QList<QVariant>& b)
{
    const qsizetype chaves = contabil::LeituraDiario().plano.chave.size();
    if (!m_plano.contains(chave))
        m_plano.insert(chave, b.mid(chaves));
    ++m_linhasPlano[chave];
    m_planoSimples = m_planoSimples && soAscii(chave.first) && soAscii(TextoDaColuna(b.value(chaves)));
}

void TLinhasGuardadas::GuardarLinhaDaEntidade(qint64 db, const QList<QVariant>& c)
{
    if (!m_entidade.contains(db))
        m_entidade.insert(db, c.mid(1));
    ++m_linhasEntidade[db];
}

void TLinhasGuardadas::Colunas(const QStringList& colunas, int primeiraColuna, const TColunasEmMemoria& feitas)
{
    // The main query's columns follow the line's mark; the category's cut comes last.
    const contabil::TLeituraDiario& leitura = contabil::LeituraDiario();
    m_inicio = primeiraColuna + 1;
    m_quantas = static_cast<int>(colunas.size()) - m_inicio - (m_pedido.comCategoria ? 1 : 0);
    m_colunas = colunas.mid(m_inicio, m_quantas);
    const auto coluna = [this](const QString& nome) {
        const int i = IndiceDaColuna(m_colunas, nome);
        if (i < 0)
            throw ErroGeracao(QString::fromUtf8(ColunasAusentes));
        return i;
    };
    m_colunasPlano.clear();
    for (const contabil::TColunaDaJuncao& c : leitura.plano.colunas)
        m_colunasPlano << coluna(c.nome);
    m_colunasEntidade.clear();
    for (const contabil::TColunaDaJuncao& c : leitura.entidade.colunas)
        m_colunasEntidade << coluna(c.nome);
    m_cTag = coluna(QStringLiteral("TAG"));
    m_cDot = coluna(QStringLiteral("DOT_DEPOIS_PROJETO"));
    m_cReceita = coluna(QStringLiteral("ESPRC_CODIGO"));
    // The order: the entry number, then the line's place.
    if (leitura.ordem.size() != 2 || !leitura.ordem.at(0).numero || leitura.ordem.at(1).numero)
        throw ErroGeracao(QStringLiteral("A ordem do diário não é a que as linhas guardadas sabem seguir."));
    m_cSeq = coluna(leitura.ordem.at(0).coluna);
    m_cSequencia = coluna(leitura.ordem.at(1).coluna);
    // The lines' columns the joins compare, in the month's read.
    m_cContaDoMes = leitura.ColunaDoMes(leitura.plano.chave.at(0).daLinha);
    m_cDbDoMes = leitura.ColunaDoMes(leitura.plano.chave.at(1).daLinha);
    // The line's own columns asked empty, each filled in from the column of the month's read
    // that has it.
    m_copias.clear();
    for (const QString& nome : std::as_const(m_pedido.daLinha)) {
        const auto c = std::find_if(leitura.daLinha.cbegin(), leitura.daLinha.cend(),
                                    [&nome](const contabil::TColunaDaLinha& l) { return l.nome == nome; });
        const int doMes = c == leitura.daLinha.cend() ? -1 : leitura.ColunaDoMes(c->daLinha);
        if (doMes < 0 || doMes >= primeiraColuna)
            throw ErroGeracao(QString::fromUtf8(ColunasAusentes));
        m_copias.append({coluna(nome), doMes});
    }
    m_cDotCategoria = m_pedido.comCategoria ? static_cast<int>(colunas.size()) - 1 : -1;
    // Each column's value as the row is kept: the main query's own, unless the month's read
    // fills it in, unless the chart's row gives it, unless the entity's row does.
    m_origens = QList<TOrigem>(m_quantas);
    for (int k = 0; k < m_quantas; ++k) {
        // A column the engine sends as it is, taken where the read's row has it.
        const std::optional<qsizetype> enviada = feitas.Enviada(k + 1);
        m_origens[k] = enviada ? TOrigem{TOrigem::De::Lida, static_cast<int>(primeiraColuna + *enviada)}
                               : TOrigem{TOrigem::De::Consulta, k};
    }
    for (const auto& [daCopia, doMes] : std::as_const(m_copias))
        m_origens[daCopia] = {TOrigem::De::Mes, doMes};
    for (qsizetype i = 0; i < m_colunasPlano.size(); ++i)
        m_origens[m_colunasPlano.at(i)] = {TOrigem::De::Plano, static_cast<int>(i)};
    for (qsizetype i = 0; i < m_colunasEntidade.size(); ++i)
        m_origens[m_colunasEntidade.at(i)] = {TOrigem::De::Entidade, static_cast<int>(i)};
    if (m_quantas <= 0 || m_cContaDoMes < 0 || m_cDbDoMes < 0)
        throw ErroGeracao(QString::fromUtf8(ColunasAusentes));
}

qint64 TLinhasGuardadas::Guardar(const QList<QVariant>& linha, const TColunasEmMemoria& feitas, int primeiraColuna,
                                 qint64 chave)
{
    // The line's mark and then the main query's columns, each sent or made in memory, `feitas`'s
    // columns from the one after the month's.
    QVariant& feita = m_feita;
    const qint64 marca = feitas.Coluna(0, linha, primeiraColuna, feita).toLongLong();
    if (marca == 0)
        return marca;
    const qsizetype daConsulta = feitas.Quantas(linha.size() - primeiraColuna) - 1;
    // The main query's column `k` (null past its last), made where it is made in memory.
    const auto daConsultaNa = [&](qsizetype k) -> const QVariant& {
        return k >= 0 && k < daConsulta ? feitas.Coluna(k + 1, linha, primeiraColuna, feita) : ColunaNula;
    };
    // The revenue codes of W's lines (without the codes of '9999').
    const QVariant& db = ColunaDe(linha, m_cDbDoMes);
    if (const QVariant& receita = daConsultaNa(m_cReceita); !receita.isNull()) {
        const QString codigo = TextoDaColuna(receita);
        if (!codigo.startsWith(QLatin1String("9999")) && !db.isNull())
            m_receitasLidas.insert({semBrancosFinais(codigo), db.toLongLong()});
    }
    if (marca != 1 || !m_valida)
        return marca;
    // The line's chart row and entity row, as the main query's inner joins find them: none,
    // and the line is not in the file; more than one, and only the engine's order tells
    // the rows apart.
    const QVariant& conta = ColunaDe(linha, m_cContaDoMes);
    if (conta.isNull() || db.isNull())
        return marca;
    const QPair<QString, qint64> chavePlano{semBrancosFinais(TextoDaColuna(conta)), db.toLongLong()};
    const int noPlano = m_linhasPlano.value(chavePlano);
    if (noPlano == 0) {
        if (!m_planoSimples || !contaSimples(chavePlano.first))
            m_valida = false;
        return marca;
    }
    const int naEntidade = m_linhasEntidade.value(chavePlano.second);
    if (naEntidade == 0)
        return marca;
    if (noPlano > 1 || naEntidade > 1 || !m_planoSimples) {
        m_valida = false;
        return marca;
    }
    const QList<QVariant>& b = m_plano[chavePlano];
    const QList<QVariant>& c = m_entidade[chavePlano.second];
    // The file's column `k` as the row keeps it (the main query's made into `feita`).
    const auto valor = [&](qsizetype k) -> const QVariant& {
        const TOrigem& o = m_origens.at(k);
        switch (o.de) {
        case TOrigem::De::Lida:
            return ColunaDe(linha, o.coluna);
        case TOrigem::De::Mes:
            return linha.at(o.coluna);
        case TOrigem::De::Plano:
            return ColunaDe(b, o.coluna);
        case TOrigem::De::Entidade:
            return ColunaDe(c, o.coluna);
        case TOrigem::De::Consulta:
            break;
        }
        return daConsultaNa(o.coluna);
    };
    // The category's cut (after the file's columns, where the read has it) in the place of the
    // budget line's code, for the tags of an element.
    bool comCortada = false;
    if (m_pedido.comCategoria) {
        static const QSet<QString> tagsDoElemento{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("40"),
                                                  QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("83")};
        const QVariant& tag = valor(m_cTag);
        comCortada = !tag.isNull() && tagsDoElemento.contains(semBrancosFinais(TextoDaColuna(tag)));
    }
    const QVariant& sequencia = valor(m_cSequencia);
    TLinha l;
    l.chave = chave;
    l.sequenciaNula = sequencia.isNull();
    l.sequencia = static_cast<qint32>(sequencia.toLongLong());
    m_arquivo->Comecar(m_quantas);
    for (int k = 0; k < m_quantas; ++k)
        m_arquivo->Acrescentar(comCortada && k == m_cDot ? daConsultaNa(m_cDotCategoria - m_inicio) : valor(k));
    const qsizetype posicao = m_arquivo->Terminar();
    if (posicao < 0 || posicao > std::numeric_limits<qint32>::max()) {
        m_valida = false;
        return marca;
    }
    l.posicao = static_cast<qint32>(posicao);
    m_linhas.append(l);
    return marca;
}

void TLinhasGuardadas::ConcluirLeitura()
{
    m_receitas = std::move(m_receitasLidas);
    m_receitasLidas = {};
    // Only the places stay; the chart and entity rows served the read.
    m_plano = {};
    m_linhasPlano = {};
    m_entidade = {};
    m_linhasEntidade = {};
    m_feita = QVariant();
    if (!m_valida) {
        m_arquivo.reset();
        m_linhas = {};
    }
}

void TLinhasGuardadas::Recusar()
{
    m_valida = false;
    m_receitas.reset();
    m_receitasLidas = {};
    m_arquivo.reset();
    m_linhas = {};
}

void TLinhasGuardadas::Renumerar(const QString& numero, const QList<qint64>& linhas)
{
    if (!m_lida || !m_valida)
        return;
    // Once the month's lines are gone the kept lines are no longer found by key.
    if (m_convertida) {
        m_valida = false;
        return;
    }
    // The text written, where it is not the number's own digits (the month's lines keep it
    // without its trailing blanks).
    const std::optional<qint64> digitos = numeroDeDigitos(QVariant(numero));
    const bool texto = !digitos || QString::number(*digitos) != numero;
    for (const qint64 chave : linhas) {
        if (texto)
            m_textos.insert(chave, numero);
        else
            m_textos.remove(chave);
    }
}

void TLinhasGuardadas::Converter(const std::function<std::optional<TNumeroDaLinha>(qint64)>& numeroDaLinha)
{
    if (!m_valida || m_convertida || !m_lida)
        return;
    m_convertida = true;
    // Each kept line with its number as the main query orders it (SeqSagresNumerico of the
    // text its line has now) and, where a repair wrote it, the text written. A key twice among
    // them: only the engine's order tells.
    QSet<qint64> chaves;
    chaves.reserve(m_linhas.size());
    for (TLinha& l : m_linhas) {
        const std::optional<TNumeroDaLinha> n = numeroDaLinha(l.chave);
        if (!n || chaves.contains(l.chave)) {
            m_valida = false;
            break;
        }
        chaves.insert(l.chave);
        l.numero = n->numero;
        l.numeroIncerto = n->incerto;
        if (n->renumerada) {
            if (const auto t = m_textos.constFind(l.chave); t != m_textos.cend()) {
                l.texto = static_cast<qint32>(m_listaTextos.size());
                m_listaTextos << *t;
            } else {
                l.texto = -2;
            }
        }
    }
    m_textos = {};
}

void TLinhasGuardadas::FecharLacunas()
{
    if (!m_convertida)
        m_valida = false;
    if (!m_valida || m_linhas.isEmpty())
        return;
    // RenumerarSequencial's statement over the file's lines: with no number below 0, where the
    // numbers do not run without a gap, a numbered line takes the least number other than 0
    // plus the rank of its own among the distinct numbers (0 ranking first where there are
    // unnumbered lines) less that least number's rank, an unnumbered one 0; a line without
    // SEQUENCIA is not reached. A number below 0 is walked line by line: only the engine's
    // order tells.
    QList<qint64> numeros;
    numeros.reserve(m_linhas.size());
    for (const TLinha& l : std::as_const(m_linhas)) {
        if (l.numeroIncerto) {
            m_valida = false;
            return;
        }
        numeros.append(l.numero);
    }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    const qint64 menor = numeros.first(), maior = numeros.last();
    if (menor < 0) {
        m_valida = false;
        return;
    }
    if (maior - menor + 1 == numeros.size())
        return;
    const qint64 primeiro = menor == 0 ? numeros.value(1) : menor;
    for (TLinha& l : m_linhas) {
        if (l.sequenciaNula)
            continue;
        const qint64 ordem = std::lower_bound(numeros.cbegin(), numeros.cend(), l.numero) - numeros.cbegin() + 1;
        l.numero = l.numero == 0 ? 0 : primeiro - (menor == 0 ? 2 : 1) + ordem;
        l.texto = -2;
    }
}

namespace {

// The kept rows of the journal's file in their order, each with the number the repairs left
// on its line; the kept rows go with the last row, the file's other steps still to come.
template <class Guardadas, class Linha>
class TCursorLinhasGuardadas final : public ICursorConsulta
{
public:
    TCursorLinhasGuardadas(std::shared_ptr<Guardadas> dono, TLinhasEmArquivo& arquivo, const QStringList& colunas, int cSeq,
                           const QList<Linha>& ordem, const QStringList& textos)
        : m_dono(std::move(dono)), m_arquivo(&arquivo), m_colunas(colunas), m_cSeq(cSeq), m_ordem(&ordem), m_textos(&textos)
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (!m_dono)
            return false;
        if (m_proxima >= m_ordem->size()) {
            m_dono.reset();
#if defined(__GLIBC__)
            // What the month took while the journal was written goes back to the system
            // before the run's next files: the allocator keeps freed memory otherwise.
            malloc_trim(0);
#endif
            return false;
        }
        const Linha& o = m_ordem->at(m_proxima++);
        if (!m_arquivo->Ler(o.posicao, linha))
            throw ErroGeracao(QStringLiteral("Não foi possível ler de volta as linhas do diário guardadas no arquivo "
                                             "temporário da geração. Verifique o espaço livre na pasta temporária e gere "
                                             "os arquivos novamente."));
        if (o.texto == -2)
            linha[m_cSeq] = QVariant(QString::number(o.numero));
        else if (o.texto >= 0)
            linha[m_cSeq] = QVariant(m_textos->at(o.texto));
        return true;
    }

private:
    std::shared_ptr<Guardadas> m_dono;
    TLinhasEmArquivo* m_arquivo;
    QStringList m_colunas;
    int m_cSeq;
    const QList<Linha>* m_ordem;
    const QStringList* m_textos;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> TLinhasGuardadas::Cursor(std::shared_ptr<TLinhasGuardadas> linhas)
{
    TLinhasGuardadas* a = linhas.get();
    if (!a || !a->m_lida || !a->m_valida || !a->m_convertida || !a->m_arquivo || !a->m_arquivo->Valida()
        || a->m_linhas.size() != a->m_arquivo->Quantas())
        return nullptr;
    // The declared order (the entry number, then the line's place, NULL first); two rows of one
    // place in it, or a number only the engine reads, leave the order to the main query.
    for (const TLinha& l : std::as_const(a->m_linhas))
        if (l.numeroIncerto)
            return nullptr;
    const auto chave = [](const TLinha& l) { return std::tuple(l.numero, !l.sequenciaNula, l.sequencia); };
    std::sort(a->m_linhas.begin(), a->m_linhas.end(), [&](const TLinha& x, const TLinha& y) { return chave(x) < chave(y); });
    for (qsizetype i = 1; i < a->m_linhas.size(); ++i)
        if (chave(a->m_linhas.at(i)) == chave(a->m_linhas.at(i - 1)))
            return nullptr;
    TLinhasEmArquivo& arquivo = *a->m_arquivo;
    const QStringList& colunas = a->m_colunas;
    const int cSeq = a->m_cSeq;
    const QList<TLinha>& ordem = a->m_linhas;
    const QStringList& textos = a->m_listaTextos;
    return std::make_unique<TCursorLinhasGuardadas<TLinhasGuardadas, TLinha>>(std::move(linhas), arquivo, colunas, cSeq,
                                                                              ordem, textos);
}
