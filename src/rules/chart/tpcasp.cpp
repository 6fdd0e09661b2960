/*
 * Answers chart-of-accounts questions for one state and exercise by mixing state and year rules
 * written in code with lookups in the PCASP tables and the entity's own database. The constructor
 * reads the entity's settings, then decides whose tables serve revenue, expense and plan: the
 * state's own or SP's. Those three choices steer the later lookups, so they must be settled before
 * any question is asked. Whether PCASP applies and the 'ZZ' category table are fetched on first
 * need and kept. Several methods return SQL fragments for the caller's query instead of data, and
 * two of these are built around a table alias the caller gives.
 */
#include "rules/chart/tpcasp.h"

#include "rules/chart/valorespcasp.h"

#include "components/everror.h"

#include <QDate>

namespace orvek::rules {

namespace {

// One value for the whole process. The constructor reads it while choosing FFiltroFonte, so a
// later change does not reach objects already built.
QString& cnpjFonteAntigaMG()
{
    static QString cnpj;
    return cnpj;
}

bool umDe(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista) {
        if (v == QLatin1String(s))
            return true;
    }
    return false;
}

// Closes the access's connections when the scope ends, also after an error.
struct FechaAoSair
{
    IPCASPDataAccess* acesso;
    ~FechaAoSair()
    {
        if (acesso) {
            // A destructor is noexcept by default, so an exception leaving it would end the
            // program, even when the scope closes normally.
            try {
                acesso->FechaConexoes();
            } catch (const std::exception&) {
                // Closing is housekeeping: the answer already stands.
            }
        }
    }
};

// Placeholder inside the filters stored in the database; ZiduzeReceita and ZiduzeDespesa put the
// column name BALCO in its place.
const QString kMarcadorConta = QStringLiteral("/*CONTA*/");

QString semPontos(QString s)
{
    s.remove(QLatin1Char('.'));
    return s;
}

} // namespace

// A row or column out of range reads as empty text, just like a NULL. Callers therefore read row 0
// of an empty result without checking, but cannot tell "no row" from "null" this way.
QString DadosConsulta::texto(int linha, int col) const
{
    if (linha < 0 || linha >= linhas.size() || col < 0 || col >= linhas.at(linha).size())
        return QString();
    const fb::Value& v = linhas.at(linha).at(col);
    return v.isNull() ? QString() : v.toString();
}

QString DadosConsulta::texto(int linha, const QString& nome) const
{
    return texto(linha, coluna(nome));
}

const fb::Value& DadosConsulta::valor(int linha, const QString& nome) const
{
    // The method returns a reference, so the null it hands out must outlive the call. The other
    // return points into this result and lasts only as long as its rows do.
    static const fb::Value nulo;
    const int col = coluna(nome);
    if (linha < 0 || linha >= linhas.size() || col < 0 || col >= linhas.at(linha).size())
        return nulo;
    return linhas.at(linha).at(col);
}

// Has to run before the MG objects it concerns are constructed.
void TPCASP::DefineCnpjFonteAntigaMG(const QString& cnpj)
{
    cnpjFonteAntigaMG() = cnpj;
}

// Leaves FDataAccess null, so questions that query the database have to wait until Assign has
// filled the object.
TPCASP::TPCASP() = default;

TPCASP::TPCASP(const QString& Estado, const QString& Exercicio, IPCASPDataAccessPtr DataAccess, int _DB)
    : FDataAccess(std::move(DataAccess)), FExercicio(Exercicio), FDB(_DB), FEstado(Estado), FCunsultaUtilizaPcasp(true)
{
    // Tests the member, not the parameter, which the initialiser list has already moved from.
    if (!FDataAccess)
        throw EEvError(QStringLiteral("Necessário informar o acesso aos dados no construtor da classe “TPCASP” do Projeto!"));
    // A negative partition is accepted only while CADCLI has at most one row with a CGC, since
    // count(CGC) skips nulls.
    if (_DB < 0) {
        const DadosConsulta n = FDataAccess->ExecutaConsulta(QStringLiteral("select count(CGC) from cadcli "));
        if (n.texto(0, 0).toInt() > 1)
            throw EEvError(QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    // the client row of the object's partition
    const DadosConsulta pcasp = FDataAccess->ExecutaConsultaNaParticao(QStringLiteral("select pcasp from cadcli"), FDB);
    // No row, a null or any text other than "S" leaves the switch off.
    FPCASPAtivo = pcasp.texto(0, 0) == QLatin1String("S");
    if (FEstado == QLatin1String("MG")) {
        const DadosConsulta cgc = FDataAccess->ExecutaConsultaNaParticao(QStringLiteral("select cgc from cadcli"), FDB);
        const QString cnpj = cgc.texto(0, QStringLiteral("CGC"));
        const int a = ano();
        // The isEmpty test keeps an unset CNPJ from matching an entity whose own CGC is blank. In
        // the form used up to 2022, foncodigo '5' is padded to '05' and yields '5', vingrupo '24'
        // is padded to '024' and yields '24', so the key is '524'. The nullif turns a blank part
        // into NULL, which makes the whole concatenation NULL.
        if (!cnpjFonteAntigaMG().isEmpty() && cnpj == cnpjFonteAntigaMG() && a <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else if (a <= 2022)
            FFiltroFonte = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                          "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
        else
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
    }
    CarregarEstadosPcasp();
}

IPCASPPtr TPCASP::Create(const QString& Estado, const QString& Exercicio, IPCASPDataAccessPtr DataAccess, int _DB)
{
    return std::make_shared<TPCASP>(Estado, Exercicio, std::move(DataAccess), _DB);
}

int TPCASP::ano() const
{
    return AnoNumerico(FExercicio);
}

// Rules written here for MA, RJ and the pre-2014 states win over the flags in ESTADOS_PCASP, which
// decide for the rest. Revenue, expense and plan are settled separately and can differ: PE in 2013
// takes SP's plan, while its revenue and expense follow the flags.
void TPCASP::CarregarEstadosPcasp()
{
    FechaAoSair fecha{FDataAccess.get()};
    const DadosConsulta d = FDataAccess->ExecutaConsultaPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP "
                       "where uf = ?"),
        {fb::Value(FEstado)});
    // A state without a row gets three false flags and so uses its own tables unless a rule below
    // says otherwise.
    const bool receitaPadrao = d.texto(0, 0) == QLatin1String("S");
    const bool despesaPadrao = d.texto(0, 1) == QLatin1String("S");
    const bool planoPadrao = d.texto(0, 2) == QLatin1String("S");
    // The year is read only by the rules that compare it (a state without such a rule accepts
    // any exercise text here, as the numeric questions will refuse it later).
    auto a = [this] { return ano(); };
    const QString& uf = FEstado;
    const QString SP = QStringLiteral("SP");
    const bool ma = uf == QLatin1String("MA");
    const bool rj = uf == QLatin1String("RJ");
    // PB in 2013 takes SP's tables; from 2014 on it follows its flags. The year comes last in the
    // test so that other states never have it parsed here.
    const bool antigoPadrao = !ma && !rj && umDe(uf, {"RR", "PI", "PB"}) && a() < 2014;

    // MA changes from SP's table to its own in 2020, and RJ does so in 2025. The expense and plan
    // choices below use the same limits.
    if (ma)
        F_UF_RECEITA = a() > 2019 ? uf : SP;
    else if (rj)
        F_UF_RECEITA = a() <= 2024 ? SP : uf;
    else if (antigoPadrao)
        F_UF_RECEITA = SP;
    else
        F_UF_RECEITA = receitaPadrao ? SP : uf;

    if (ma)
        F_UF_DESPESA = a() >= 2020 ? uf : SP;
    else if (antigoPadrao)
        F_UF_DESPESA = SP;
    else if (rj)
        F_UF_DESPESA = a() <= 2024 ? SP : uf;
    else
        F_UF_DESPESA = despesaPadrao ? SP : uf;

    bool padrao;
    if (ma)
        padrao = a() < 2020;
    else if (umDe(uf, {"RR", "PI", "PB", "PE"}) && a() < 2014)
        padrao = true;
    else if (rj)
        padrao = a() <= 2024;
    else
        padrao = planoPadrao;
    // For SP itself this field is "SP" either way, so only FUtilizaPlanoPadrao tells whether the
    // standard plan was chosen.
    F_UF_PLANO = padrao ? SP : uf;
    FUtilizaPlanoPadrao = padrao;
}

void TPCASP::Assign(IPCASPPtr& pObj)
{
    // Copies this object into pObj, not the reverse. A null target or one of another class is
    // replaced by a new object, and other holders of the old pointer keep the old one.
    if (!pObj || !dynamic_cast<TPCASP*>(pObj.get()))
        pObj = std::make_shared<TPCASP>();
    auto* t = static_cast<TPCASP*>(pObj.get());
    // Must come before the cache reset below, or assigning an object to itself would throw away
    // its loaded categories.
    if (t == this)
        return;
    t->FDataAccess = FDataAccess;
    t->FPCASPAtivo = FPCASPAtivo;
    t->FExercicio = FExercicio;
    t->FDB = FDB;
    // The target's cached categories belong to its former exercise; dropping them makes
    // categoriasPadrao load again for the copied one.
    t->_CdsNMSC.reset();
    t->FEstado = FEstado;
    t->FFiltroFonte = FFiltroFonte;
    // Copied along with FCunsultaUtilizaPcasp: if the source has not asked yet, the target will
    // ask for itself.
    t->FUtilizaPcasp = FUtilizaPcasp;
    t->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    t->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    t->F_UF_RECEITA = F_UF_RECEITA;
    t->F_UF_DESPESA = F_UF_DESPESA;
    t->F_UF_PLANO = F_UF_PLANO;
}

// Versions ----------------------------------------------------------------------------------

int TPCASP::VersaoEvento()
{
    const DadosConsulta d
        = FDataAccess->ExecutaConsultaPCASP(QStringLiteral("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO"));
    // An empty VERSAO table and a null version both count as version 0.
    return d.vazio() ? 0 : d.texto(0, 0).toInt();
}

bool TPCASP::VersaoEventoMinima(int Value)
{
    // A failed query counts as "not recent enough", whatever Value is, whereas VersaoEvento lets
    // the same error out.
    try {
        return VersaoEvento() >= Value;
    } catch (const std::exception&) {
        return false;
    }
}

// PCASP and MSC flags -----------------------------------------------------------------------

bool TPCASP::GetUtilizaPcasp()
{
    if (FCunsultaUtilizaPcasp) {
        // The pending mark is cleared only after the query succeeds, so an exception leaves it set
        // and the next call tries again.
        FUtilizaPcasp = ConsultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::ConsultaUtilizaPcasp()
{
    // PA in 2014 with the entity's switch on is answered without looking at the state's starting
    // year.
    if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo)
        return true;
    const DadosConsulta d = FDataAccess->ExecutaConsultaPCASP(
        QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ?"), {fb::Value(FEstado)});
    // Compared as text, which orders four-digit years correctly: "2014" <= "2015". A missing row
    // or a null reads as empty text, which sorts before any year and so answers true.
    return d.texto(0, 0) <= FExercicio;
}

bool TPCASP::UtilizaPcaspEstado()
{
    return GetUtilizaPcasp() && umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

bool TPCASP::EstadoComRegra2022()
{
    // Tests the plan's state, not FEstado, so a state that uses SP's plan counts as SP: RJ in 2022
    // passes through "SP".
    return ano() >= 2022
           && umDe(F_UF_PLANO, {"AL", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PI", "PR", "RJ", "RO", "RR",
                                "RS", "SP", "TO"});
}

bool TPCASP::UtilizaMSC()
{
    const int a = ano();
    if (a < 2018)
        return false;
    // TO starts one year after the others, in 2019.
    if (FEstado == QLatin1String("TO") && a == 2018)
        return false;
    return true;
}

// Revenue codes and masks -------------------------------------------------------------------

int TPCASP::TamanhoCodigoReceita()
{
    // The order of the tests decides. States with a length of their own come first, by FEstado;
    // only then does the revenue table's state count.
    const QString& uf = FEstado;
    if (UtilizaMSC()) {
        if (umDe(uf, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        // MS has 10 from 2021. In 2020 it falls through to 9 if it uses SP's revenue table and to
        // 8 if it uses its own.
        if (uf == QLatin1String("BA") || (uf == QLatin1String("MS") && ano() >= 2021))
            return 10;
        if (umDe(uf, {"AC", "CE", "PA", "RN"}))
            return 9;
        // Looks at F_UF_RECEITA, so a state that borrows SP's revenue table gets 9 from 2019 on
        // and 8 in 2018.
        if (umDe(F_UF_RECEITA, {"SP", "RJ", "ES", "MA"}) && ano() >= 2019)
            return 9;
        return 8;
    }
    // Lengths for exercises before 2018, and for TO in 2018 as well.
    if (umDe(uf, {"TO", "AL"}))
        return 11;
    if (umDe(uf, {"RO", "RS"}))
        return 10;
    if (uf == QLatin1String("PR"))
        return 9;
    if (umDe(uf, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

QString TPCASP::MascaraCodigoReceita()
{
    const int n = TamanhoCodigoReceita();
    // The length is not the number of digits in the mask. Here 8 gives ten digits (4+2+1+1+2) and
    // each further unit adds a pair, up to sixteen for 11. The default case stands for 8.
    if (UtilizaMSC()) {
        switch (n) {
        case 11:
            return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_");
        case 10:
            return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_");
        case 9:
            return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_");
        default:
            return QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_");
        }
    }
    // Without the MSC the two single digits become pairs, and the default stands for 7: ten
    // digits, rising to eighteen for 11.
    switch (n) {
    case 11:
        return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10:
        return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9:
        return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8:
        return QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default:
        return QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

QString TPCASP::MascaraFonteRecurso()
{
    const int a = ano();
    // Only the exercises 2019, 2020 and 2021 take the longer mask.
    return a >= 2019 && a <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

void TPCASP::ZiduzeReceita(const QString& CodigoReceita, std::shared_ptr<IPCASPReceitaResult>& Result)
{
    // The code is shaped by the rules of FEstado, but its row is looked up under F_UF_RECEITA,
    // which may be SP. The dots go because the key is compared without them.
    const QString codigo = semPontos(TCodre(CodigoReceita).ToString(StrToPCASPUF(FEstado), FExercicio));
    const DadosConsulta d
        = FDataAccess->ExecutaConsultaPCASP(QStringLiteral("select * from tabreceita where codre = ? and uf = ? and ano = ? "),
                                            {fb::Value(codigo), fb::Value(F_UF_RECEITA), fb::Value(FExercicio)});
    auto r = std::make_shared<TPCASPReceitaResult>();
    // Only the two filters carry the placeholder to replace; the account fields are passed on as
    // stored. With no row found, Result still becomes a new object, with empty fields.
    r->SetFILTRO_BALCO_PATRIM_V(d.texto(0, QStringLiteral("FILTRO_VARIACAO")).replace(kMarcadorConta, QStringLiteral("BALCO")));
    r->SetFILTRO_BALCO_PATRIM_C(d.texto(0, QStringLiteral("FILTRO_COMPETEN")).replace(kMarcadorConta, QStringLiteral("BALCO")));
    r->SetCONTA_BALCO_PATRIM_V(d.texto(0, QStringLiteral("CONTA_VARIACAO")));
    r->SetCONTA_BALCO_PATRIM_C(d.texto(0, QStringLiteral("CONTA_COMPETEN")));
    Result = r;
}

QVariant TPCASP::DadosArquivoAuxiliar(const QString& NomeArquivo)
{
    // The name is put in upper case before the comparison, so callers may pass any case.
    const DadosConsulta d = FDataAccess->ExecutaConsultaPCASP(
        QStringLiteral("select codigo,dados from arq_aux where nomearq = ?"), {fb::Value(NomeArquivo.toUpper())});
    if (d.vazio())
        return QVariant();
    const fb::Value& v = d.valor(0, QStringLiteral("DADOS"));
    // An unknown file and null contents both give an invalid QVariant, while contents that are
    // empty but not null give a valid one.
    return v.isNull() ? QVariant() : QVariant(v.toBytes());
}

// Expense categories ------------------------------------------------------------------------

void TPCASP::ZiduzeDespesa(const QString& Categoria, std::shared_ptr<IPCASPDespesaResult>& Result)
{
    const QString chave = TCatec(Categoria).ToString(StrToPCASPUF(FEstado), FExercicio);
    DadosConsulta d
        = FDataAccess->ExecutaConsultaPCASP(QStringLiteral("select * from TABCATEC where CATEC = ? and uf = ? and ano = ? "),
                                            {fb::Value(chave), fb::Value(F_UF_DESPESA), fb::Value(FExercicio)});
    // For RS, a category missing from the PCASP table is sought among the entity's own
    // substitutes. This uses the ordinary database and the code as the caller gave it, not the
    // converted key. The fields below are read by the same column names from either table.
    if (FEstado == QLatin1String("RS") && d.vazio()) {
        d = FDataAccess->ExecutaConsulta(
            QStringLiteral("select * from tabcatec_sub where catecsub = ? and valido = 'S' and importado = 'N' "),
            {fb::Value(Categoria)});
    }
    auto r = std::make_shared<TPCASPDespesaResult>();
    r->SetFiltroDebito(d.texto(0, QStringLiteral("EMPENHO_DEBITO")).replace(kMarcadorConta, QStringLiteral("BALCO")));
    r->SetFiltroCredito(d.texto(0, QStringLiteral("EMPENHO_CREDITO")).replace(kMarcadorConta, QStringLiteral("BALCO")));
    r->SetContaDebito(d.texto(0, QStringLiteral("CONTA_VARIACAO")));
    r->SetContaCredito(d.texto(0, QStringLiteral("CONTA_COMPETEN")));
    Result = r;
}

int TPCASP::TamanhoSubdesdobro(const QString& Uf)
{
    // Answers for the state passed in, which need not be the object's own.
    return int(ComplementoCatecUF(StrToPCASPUF(Uf)).size());
}

const DadosConsulta& TPCASP::categoriasPadrao()
{
    if (!_CdsNMSC) {
        // The column order is part of the contract: linhaCasa compares by position, so C, G, M, E,
        // D and TIPO must stay in this sequence. If the query throws, the cache stays unset and
        // the next call repeats it; an empty result is kept.
        _CdsNMSC = FDataAccess->ExecutaConsultaPCASP(
            QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec "
                           "where uf = 'ZZ' and ano = ? "),
            {fb::Value(FExercicio)});
    }
    return *_CdsNMSC;
}

namespace {

struct PartesCategoria
{
    QString c, g, m, e, d;
    explicit PartesCategoria(const QString& categoria)
    {
        // "3.3.90.30.01" splits into 3, 3, 90, 30 and 01. A shorter code leaves its last parts
        // empty.
        const QString s = semPontos(categoria);
        c = s.mid(0, 1);
        g = s.mid(1, 1);
        m = s.mid(2, 2);
        e = s.mid(4, 2);
        d = s.mid(6, 2);
    }
};

// Whether a cached row matches the first `n` parts (C, G, M, E, D, TIPO) given.
bool linhaCasa(const DadosConsulta& dados, int linha, const QStringList& valores)
{
    for (int i = 0; i < valores.size(); ++i) {
        // Stored values are trimmed, so padding does not spoil the match. An empty part matches
        // only a blank or null column, not just any value.
        if (dados.texto(linha, i).trimmed() != valores.at(i))
            return false;
    }
    return true;
}

bool existe(const DadosConsulta& dados, const QStringList& valores)
{
    for (int i = 0; i < dados.linhas.size(); ++i) {
        if (linhaCasa(dados, i, valores))
            return true;
    }
    return false;
}

} // namespace

bool TPCASP::CategoriaValida(const QString& Categoria, bool SomenteAnalitica)
{
    const DadosConsulta& cache = categoriasPadrao();
    if (cache.vazio())
        return false;
    const PartesCategoria p(Categoria);
    const QStringList base{p.c, p.g, p.m, p.e, p.d};
    if (SomenteAnalitica)
        return existe(cache, base + QStringList{QStringLiteral("A")});
    return existe(cache, base + QStringList{QStringLiteral("S")}) || existe(cache, base + QStringList{QStringLiteral("A")});
}

void TPCASP::FiltroCategoria(const QString& Categoria, const QString& Desdobro, QString& Filtro)
{
    // The filter stays empty if the exercise has no standard categories, which differs from the
    // match-nothing filter built further down.
    Filtro.clear();
    const DadosConsulta& cache = categoriasPadrao();
    if (cache.vazio())
        return;
    PartesCategoria p(Categoria);
    // Taken before the GO change below, so the 2021 rules compare the category as given. A filled
    // Desdobro replaces whatever follows the first six digits.
    const QString codigo = !Desdobro.trimmed().isEmpty() ? p.c + p.g + p.m + p.e + Desdobro : semPontos(Categoria);
    // GO looks up these categories under another group: 339094 is sought as 319094, and 319034 as
    // 339034.
    if (FEstado == QLatin1String("GO")) {
        const QString cgme = p.c + p.g + p.m + p.e;
        if (umDe(cgme, {"339094", "339001", "339003"}))
            p.g = QStringLiteral("1");
        else if (cgme == QLatin1String("319034"))
            p.g = QStringLiteral("3");
    }
    // Keeps the longest leading part found in the standard table. For 33903001 that is '339030%'
    // if the element exists, otherwise '3390%', then '33%', then '3%'. The subdivision plays no
    // part here.
    QString prefixo;
    if (existe(cache, {p.c, p.g, p.m, p.e}))
        prefixo = p.c + p.g + p.m + p.e;
    else if (existe(cache, {p.c, p.g, p.m}))
        prefixo = p.c + p.g + p.m;
    else if (existe(cache, {p.c, p.g}))
        prefixo = p.c + p.g;
    else if (existe(cache, {p.c}))
        prefixo = p.c;
    // With no match, a category starting with 7 may fall back to 99999999. Otherwise the pattern
    // '-1%' selects no numeric code, so an unknown category brings no rows instead of all of them.
    if (!prefixo.isEmpty())
        Filtro = QStringLiteral(" TABCATEC.CATEC LIKE '") + prefixo + QStringLiteral("%' ");
    else if (Categoria.trimmed().startsWith(QLatin1Char('7'))
             && existe(cache, {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("99"),
                               QStringLiteral("99")}))
        Filtro = QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' ");
    else
        Filtro = QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");

    if (ano() >= 2021) {
        // Both tails begin by closing one of the two parentheses opened when the filter is wrapped
        // below, and end by closing the other; change the three pieces together.
        const QString dois = QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
        const QString um = QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
        const QString& ud = F_UF_DESPESA;
        const QString c8 = codigo.left(8);
        QString cauda;
        // The state compared is the one whose expense table is used, so a state on SP's table
        // follows SP's rule. AL compares six digits and accepts any subdivision, while the others
        // need all eight.
        if (umDe(ud, {"AC", "AM", "CE", "PB", "RN", "RS", "RO"}) && umDe(c8, {"33200101", "33200301"}))
            cauda = dois;
        else if (ud == QLatin1String("AL") && umDe(codigo.left(6), {"332001", "332003"}))
            cauda = dois;
        else if (ud == QLatin1String("RR") && c8 == QLatin1String("33200101"))
            cauda = dois;
        else if (ud == QLatin1String("SP") && c8 == QLatin1String("33909398"))
            cauda = um;
        // For CE with 33200101 and 332001 in the table, the result accepts CATEC starting with
        // 332001, 339098 or 339198.
        if (!cauda.isEmpty())
            Filtro = QStringLiteral(" ((") + Filtro + cauda;
    }
}

void TPCASP::ListaCategoriasPadrao(DadosConsulta& Dados)
{
    // Queries again instead of using categoriasPadrao, whose rows hold neither the whole CATEC nor
    // DESCRICAO.
    Dados = FDataAccess->ExecutaConsultaPCASP(
        QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = ? "), {fb::Value(FExercicio)});
}

bool TPCASP::ElementoDeMaterial(const QString& Categoria)
{
    const QString s = semPontos(Categoria);
    const QString e = s.mid(4, 2);
    const QString m = s.mid(2, 2);
    if (e == QLatin1String("32") && m != QLatin1String("71"))
        return FEstado == QLatin1String("MT") && ano() >= 2020;
    return e == QLatin1String("30") && m != QLatin1String("71") && m != QLatin1String("50");
}

// Accounts and movement ---------------------------------------------------------------------

void TPCASP::ContaContrapartidaEvento(const QString& Conta, QString& ContaCredito)
{
    ContaCredito.clear();
    // Reads the event's rows of the previous exercise, so 2024 looks at 2023. The order by GRUPO
    // matters because an account and its counterpart are paired as neighbouring rows.
    const DadosConsulta d = FDataAccess->ExecutaConsultaPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO = ? "
                       "AND UF = ? ORDER BY GRUPO"),
        {fb::Value(QString::number(ano() - 1)), fb::Value(F_UF_PLANO)});
    for (int i = 0; i < d.linhas.size(); ++i) {
        if (d.texto(i, QStringLiteral("CONTA")) != Conta)
            continue;
        // A debited account answers the next row's account; the last row has no counterpart.
        if (d.texto(i, QStringLiteral("D_C")) == QLatin1String("D") && i + 1 < d.linhas.size())
            ContaCredito = d.texto(i + 1, QStringLiteral("CONTA"));
        // The first row with the account decides. If it is not a debit, or is the last row, the
        // answer stays empty even if the account appears again.
        return;
    }
}

void TPCASP::FiltroRecursoNaoVinculado(const QString& Alias, QString& Filtro)
{
    const QString& uf = FEstado;
    const QString A = Alias;
    QString fim;
    // GO needs two conditions joined by OR, so it does not fit the single CAST built at the end
    // and returns early.
    if (uf == QLatin1String("GO")) {
        Filtro = QStringLiteral(" ((CAST(") + A + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR ")
                 + QStringLiteral(" (CAST(") + A + QStringLiteral(".FONCODIGO AS INTEGER) IN (90,91,92,93) AND ") + A
                 + QStringLiteral(".VINGRUPO IN ('024','028','032'))) ");
        return;
    }
    // The cast makes '01' and '1' equal, so leading zeros in these lists change nothing. The
    // column tested varies by state: FONCODIGO, FONGRUPO or VINGRUPO.
    if (uf == QLatin1String("BA"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (0,01) ) ");
    else if (uf == QLatin1String("CE"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (1) ) ");
    else if (umDe(uf, {"MT", "MS"}))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (0,1) ) ");
    else if (uf == QLatin1String("PA"))
        fim = QStringLiteral(".FONGRUPO AS INTEGER) IN (1,3) ) ");
    else if (umDe(uf, {"PI", "RR"}))
        fim = QStringLiteral(".FONGRUPO AS INTEGER) IN (1,901) ) ");
    else if (uf == QLatin1String("SP"))
        fim = QStringLiteral(".FONGRUPO AS INTEGER) IN (1,4,91,94) ) ");
    else if (uf == QLatin1String("RS"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (0001,0020) ) ");
    else if (uf == QLatin1String("MG"))
        fim = QStringLiteral(".VINGRUPO AS INTEGER) IN (000,001) ) ");
    else if (uf == QLatin1String("AM"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (010) ) ");
    else if (umDe(uf, {"AP", "MA", "RO"}))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (00,01) ) ");
    else if (uf == QLatin1String("RN"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (00,000) ) ");
    else if (uf == QLatin1String("PB"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (00,001,111) ) ");
    else if (uf == QLatin1String("RJ"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (0,00,11) ) ");
    else if (uf == QLatin1String("TO"))
        fim = QStringLiteral(".FONCODIGO AS INTEGER) IN (00) ) ");
    // A state without a rule, such as PR, gets an empty filter, and whatever Filtro held before is
    // lost. The alias goes in as given and must be the one used in the caller's query.
    Filtro = fim.isEmpty() ? QString() : QStringLiteral(" ( CAST(") + A + fim;
}

bool TPCASP::MesComMovimento(int Mes, const QString& Empresa)
{
    if (Mes < 0 || Mes > 14)
        throw EEvError(QStringLiteral("Mês inválido (%1): informe um mês de 0 a 14.").arg(Mes));
    // Months 13 and 14 are valid but answer false without a query.
    if (Mes == 13 || Mes == 14)
        return false;
    const QDate inicio(ano(), 1, 1);
    const bool comEmpresa = !Empresa.trimmed().isEmpty();
    auto achou = [&](QString sql, QList<fb::Value> parametros, const QString& aliasEmpresa) {
        // The company condition is added last and so is its parameter, because the markers are
        // filled by position. The alias varies with the table that holds the company in each
        // query.
        if (comEmpresa) {
            sql += QStringLiteral(" and ") + aliasEmpresa + QStringLiteral(".empresa  = ? ");
            parametros.append(fb::Value(Empresa));
        }
        return !FDataAccess->ExecutaConsulta(sql, parametros).vazio();
    };
    // Month 0 looks at companies, not entries: one not closed before 1 January, started by that
    // day, and with abertura_diario 'S' or null.
    if (Mes == 0) {
        return achou(QStringLiteral("select first 1 a.empresa from tabempresa a "
                                    "where coalesce(a.abertura_diario, 'S') = 'S' "
                                    "and (cast(a.data_ext as date) >= ? or a.data_ext is null) "
                                    "and (cast(a.data_inicio as date) <= ? or a.data_inicio is null) "),
                     {fb::Value(inicio), fb::Value(inicio)}, QStringLiteral("a"));
    }
    const fb::Value mes(Mes);
    // The queries run in order and stop at the first one that finds a row. Amounts are cast to two
    // decimals, so a remainder such as 0.004 does not count as movement.
    return achou(QStringLiteral("select first 1 a.conta from ordcai a "
                                "join descon_detalhe b on b.conta = a.conta and b.contad = a.contad "
                                "join descon c on c.conta = a.conta "
                                "where a.dtlan > ? "
                                "and (cast(a.debit as numeric(14,2)) > 0 or cast(a.credi as numeric(14,2)) > 0) "
                                "and extract(month from a.dtlan) = ? "),
                 {fb::Value(inicio), mes}, QStringLiteral("c"))
           || achou(QStringLiteral("select first 1 a.ficha from despes a join desdis b on b.ficha = a.ficha "
                                   "where b.extra = 'N' and cast(a.vadem as numeric(14,2)) > 0 "
                                   "and extract(month from a.datae) = ? "),
                    {mes}, QStringLiteral("b"))
           || achou(QStringLiteral("select first 1 a.ficha from viewliq v join despes a on a.pkemp = v.pkemp "
                                   "join desdis b on b.ficha = a.ficha "
                                   "where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 "
                                   "and extract(month from v.datae) = ? "),
                    {mes}, QStringLiteral("b"))
           || achou(QStringLiteral("select first 1 a.ficha from desald a join desdis b on b.ficha = a.ficha "
                                   "where b.extra = 'N' and cast(a.valor as numeric(14,2)) > 0 "
                                   "and extract(month from a.dtlan) = ? "),
                    {mes}, QStringLiteral("b"))
           || achou(QStringLiteral("select first 1 a.ficha from recalp a join recdis b on b.ficha = a.ficha "
                                   "where b.extra = 'N' and cast(a.valor as numeric(14,2)) > 0 "
                                   "and extract(month from a.dtlan) = ? "),
                    {mes}, QStringLiteral("b"));
}

} // namespace orvek::rules
