// Seeding of the fund-source catalogues (FONINDUSO, FONGRUPO, FONCODIGO, FONRO) of the
// partition by its state and exercise. A state's block is data: per exercise branch, the
// presence probes, the direct corrections and the ordered catalogue sets with their rows, run
// by one engine. Every probe, set and correction keeps to the validator's partition.
#include "rules/sources/verificacoescadastro.h"

#include "rules/sources/catalogosfonte.h"
#include "rules/sources/tabeladecisao.h"

#include "app/dataset/escopogravacao.h"
#include "app/shared/funcoes.h"
#include "components/everror.h"
#include "app/shared/mensagens.h"

#include <QMap>

namespace orvek::rules {

using namespace catalogos;

namespace {

// A text the program does not hold is stored as NULL, not as an empty text.
fb::Value textoOuNulo(const QString& t)
{
    return t.isEmpty() ? fb::Value() : fb::Value(t);
}

// The name serves as the table in the SELECT, as the key column handed to gravaLinhaCatalogo and
// as the key under which rows without a description are counted, so these texts must match the
// database names.
const char* tabelaDe(Catalogo c)
{
    switch (c) {
    case Catalogo::Foninduso:
        return "FONINDUSO";
    case Catalogo::Fongrupo:
        return "FONGRUPO";
    case Catalogo::Foncodigo:
        return "FONCODIGO";
    case Catalogo::Fonro:
        return "FONRO";
    case Catalogo::Vingrupo:
        return "VINGRUPO";
    case Catalogo::Vincodigo:
        return "VINCODIGO";
    }
    return "";
}

// ---------------------------------------------------------------- Mato Grosso

const QMap<QString, QString> usoAntes2019 = {
    {"0", "Recursos não destinados à contrapartida"},
    {"1", "Contrapartida - Banco Internacional para Reconstrução e Desenvolvimento - BIRD"},
    {"2", "Contrapartida - Banco Interamericano de Desenvolvimento - BID"},
    {"3", "Contrapartida de empréstimos com enfoque setorial amplo"},
    {"4", "Contrapartida de outros empréstimos"},
    {"5", "Contrapartida de doações"},
    {"6", "Contrapartida - Outros Convênios"},
    {"9", "Outras Contrapartidas"},
};

const QMap<QString, QString> uso2019 = {
    {"0", "Recursos não destinados à contrapartida"},
    {"1", "Contrapartida - Banco Internacional para Reconstrução e Desenvolvimento - BIRD"},
    {"2", "Contrapartida - Banco Interamericano de Desenvolvimento - BID"},
    {"3", "Contrapartida - Outras Operações de Crédito Externa - OCE"},
    {"4", "Contrapartida - Outras Operações de Crédito Interna - OCI"},
    {"5", "Contrapartida - Convênios Federais"},
    {"6", "Contrapartida - Outros Convênios"},
    {"9", "Outras Contrapartidas"},
};

const QMap<QString, QString> uso2023 = {
    {"1", "Recursos Livres (Não Vinculados)"},
    {"2", "Recursos Vinculados à Educação"},
    {"4", "Recursos Vinculados à Assistência Social"},
    {"5", "Demais Vinculações Decorrentes de Transferências"},
    {"6", "Demais Vinculações Legais"},
    {"7", "Recursos Vinculados à Previdência Social"},
    {"8", "Recursos Extraorçamentários"},
    {"9", "Outras Vinculações"},
};

const QMap<QString, QString> codigoAntes2019 = {
    {"00", "Recursos Ordinários"},
    {"30", "Recursos do Fundo de Transporte e Habitação – FETHAB"},
    {"94", "Remuneração de Depósitos Bancários"},
};

// The text of "37" is tied to the 2020 probe in mt2019, which compares its upper-case form with
// the stored description. If one changes without the other, the probe no longer finds the row and
// the branch runs again each time.
const QMap<QString, QString> codigo2019 = {
    {"00", "Recursos Ordinários"},
    {"37", "Transferências da União referente à Cessão Onerosa - Pré-Sal - Lei n. 13.885/2019"},
    {"81", "Recursos extraorçamentários"},
    {"84", "Recursos extraorçamentários vinculados a depósitos judiciais"},
    {"94", "Recursos próprios dos consórcios"},
};

const QMap<QString, QString> codigo2023 = {
    {"500", "Recursos não Vinculados de Impostos"},
    {"747", "Outras vinculações de transferências da União"},
    {"748", "Outras vinculações de transferências dos Estados"},
    {"762", "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"},
    {"804", "Demais Recursos Previdenciários"},
    {"899", "Outros Recursos Vinculados"},
};

// Keys are six digits wide, as chaves(..., 6) builds them: 2000 in a list becomes "002000". An
// entry written with another width would not match its key.
const QMap<QString, QString> detalheAntes2019 = {
    {"000000", "Sem Detalhamento da Destinação de Recursos"},
    {"002000", "Programa Educação de Jovens e Adultos - PEJA"},
    {"003000", "Apoio a Pessoa Idosa - API"},
    {"999999", "Outros"},
};

// The 2019 probe looks for the text of "021000" in upper case, so the two have to change together.
const QMap<QString, QString> detalhe2019 = {
    {"000000", "Sem Detalhamento da Destinação de Recursos"},
    {"021000", "Atenção Especializada"},
    {"061000", "FETHAB (Transporte Escolar) - Inciso II, § 8º do art. 37 Dec. n. 1261/2000"},
    {"111000", "Benefícios previdenciários - Poder Executivo"},
    {"112000", "Benefícios previdenciários - Poder Legislativo"},
};

// From 2023 the details are seven digits wide, so 699 is "0000699" here.
const QMap<QString, QString> detalhe2023 = {
    {"0000000", "Sem código de acompanhamento"},
    {"0000699", "Serviços Públicos de Saúde - Outros Programas"},
    {"0000700", "Identificação dos recursos provenientes do Fundo de Transporte e Habitação – FETHAB"},
    {"0000702", "Auxílio financeiro aos municípios para compensação de perdas (Fethab Diesel) - Decreto Estadual n. "
                "1354/2025"},
    {"1001000", "Identificação das despesas com manutenção e desenvolvimento do ensino"},
    {"1001750", "Recursos de emendas parlamentares municipais - Aplicados em MDE"},
    {"3220000", "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
};

// This is the list for 2023. mt2023 copies it and appends the codes of later exercises, so a code
// added here reaches 2024 and after too.
const QString codigos2023 = QStringLiteral(
    "500-502,540-544,550-553,569-576,599-605,621,622,631-636,659-662,665,669,700-719,749-761,799-803,860-862,869,880,"
    "898,899");
const QString detalhes2023 = QStringLiteral(
    "0,600-605,609,700,701,750,800-804,901,1001000,1002000,1070000,1111000,1121000,2111000,2121000,3110000,3110800,"
    "3120000,3120800,3210000,3220000");

// Covers the exercises up to 2018 in two variants: depois2015 chooses the usages and codes that
// differ between the years to 2015 and 2016 to 2018.
Ramo mtAntes2019(int de, int ate, bool depois2015)
{
    Ramo r{de, ate};
    r.sondas << QStringLiteral("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE 1 = 1");
    // COUNT returns a row even for an empty table, so testing for a missing row would never start
    // the branch. With this flag the engine reads the number instead and runs when it is 0. Once
    // FONRO has rows, the corrections and sets of this branch are skipped.
    r.contagemVazia = true;
    // Parts no card, revenue, bank account or plan action of the partition uses any more.
    for (const char* col : {"FONINDUSO", "FONGRUPO", "FONCODIGO"})
        r.comandos << semUso(
            QLatin1String(col), {QLatin1String(col)},
            {QStringLiteral("PPA_ACOES"), QStringLiteral("DESCON"), QStringLiteral("RECORC"), QStringLiteral("DESORC")});
    // Existing group keys are brought to plain numbers before the rows are written, so a stored
    // "001" becomes "1" and is found by the row below instead of standing beside it.
    r.reescreveGrupos = Reescrita::ComoNumero;
    QStringList usos = chaves(QStringLiteral("0-5"), 1);
    if (depois2015)
        usos << QStringLiteral("6") << QStringLiteral("9");
    r.conjuntos.append({Catalogo::Foninduso, linhas(usos, usoAntes2019)});
    // The second value is the group's type, stored in FONTIPO: group 3 gets "91" and group 9 gets
    // "3".
    r.conjuntos.append({Catalogo::Fongrupo,
                        {{"1", "1", "Recursos do Tesouro - Exercício Corrente", ""},
                         {"3", "91", "Recursos do Tesouro - Exercícios Anteriores", ""},
                         {"9", "3", "Recursos Condicionados", ""}}});
    QStringList codigos = chaves(QStringLiteral("0-2,12-19,21-24,29,30,41-43,81,90-93"), 2);
    // The years from 2016 add 25-27 and 50-54; the earlier ones add 3, 4, 80 and 94. These are
    // appended at the end, hence the ordering before the rows are built.
    codigos += depois2015 ? chaves(QStringLiteral("25-27,50-54"), 2) : chaves(QStringLiteral("3,4,80,94"), 2);
    r.conjuntos.append({Catalogo::Foncodigo, linhas(ordenadas(codigos), codigoAntes2019, QStringLiteral("P"),
                                                    QStringLiteral("N"), chaves(QStringLiteral("90-94"), 2))});
    QStringList detalhes = chaves(QStringLiteral("0,2000-21000,23000-25000,27000-29000,31000,32000,36000,37000,"
                                                 "49000-59000"),
                                  6);
    // The ranges above expand to every whole number in them, and only the whole thousands are
    // details: 2000-21000 leaves 2000, 3000 and so on up to 21000.
    detalhes.removeIf([](const QString& k) { return k.toInt() % 1000 != 0; });
    // Added after the filter, which would have dropped it, as 999999 leaves a remainder of 999.
    detalhes << QStringLiteral("999999");
    r.conjuntos.append({Catalogo::Fonro, linhas(detalhes, detalheAntes2019)});
    return r;
}

// One branch per exercise, because 2019 and 2020 have their own probes and 2020 has extra codes
// and details. The probe asks for one row with its exact description: while that row is missing or
// worded otherwise, the whole catalogue is written again.
Ramo mt2019(int ano)
{
    Ramo r{ano, ano};
    if (ano == 2019)
        r.sondas << QStringLiteral(
            "SELECT FONRO FROM FONRO WHERE FONRO = '021000' AND UPPER(DESCRICAO) = 'ATENÇÃO ESPECIALIZADA'");
    else
        r.sondas << QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '37' AND UPPER(FONCODIGODESC) = "
                                   "'TRANSFERÊNCIAS DA UNIÃO REFERENTE À CESSÃO ONEROSA - PRÉ-SAL - LEI N. 13.885/2019'");
    r.conjuntos.append({Catalogo::Foninduso, linhas(chaves(QStringLiteral("0-6,9"), 1), uso2019)});
    r.conjuntos.append({Catalogo::Fongrupo,
                        {{"1", "", "Recursos do Exercício Corrente", ""}, {"3", "", "Recursos de Exercícios Anteriores", ""}}});
    QString lista = QStringLiteral("0-2,12,15-19,21-27,29-32,37,41-47,50-54,81-84,90-94");
    if (ano == 2020)
        lista += QStringLiteral(",33-36");
    r.conjuntos.append({Catalogo::Foncodigo, linhas(ordenadas(chaves(lista, 2)), codigo2019, QStringLiteral("P"),
                                                    QStringLiteral("N"), chaves(QStringLiteral("90-93"), 2))});
    QString detalhes = QStringLiteral("0,2000-20000,21000-23000,29000,31000,32000,36000,37000,38000,49000-59000,"
                                      "60000,61000,70000");
    if (ano == 2020)
        detalhes += QStringLiteral(",71000-74000,111000,112000");
    QStringList d = chaves(detalhes, 6);
    // The ranges are filtered to whole thousands as in the earlier branch; the additions for 2020,
    // such as 111000, pass the same filter.
    d.removeIf([](const QString& k) { return k.toInt() % 1000 != 0; });
    r.conjuntos.append({Catalogo::Fonro, linhas(ordenadas(d), detalhe2019)});
    return r;
}

// The first exercise, de, chooses the lists and ate only bounds the years. Additions build up: a
// branch starting in 2025 takes those of 2024 as well as its own.
Ramo mt2023(int de, int ate)
{
    Ramo r{de, ate};
    QString codigos = codigos2023;
    QString detalhes = detalhes2023;
    if (de >= 2024) {
        codigos += QStringLiteral(",720,721");
        detalhes += QStringLiteral(",699,805,1001750,1002750");
        // A detail these lists never write: the branch rewrites its rows in place on every run.
        r.sondas << QStringLiteral("SELECT FONRO FROM FONRO WHERE FONRO = '546'");
    } else {
        // Two probes, and one of them finding nothing is enough to run the branch. Each tests just
        // the beginning of the description.
        r.sondas << QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '502' AND UPPER(FONCODIGODESC) LIKE "
                                   "'RECURSOS N%'")
                 << QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '501' AND UPPER(FONCODIGODESC) LIKE "
                                   "'OUTROS RECURSOS N%'");
    }
    if (de >= 2025) {
        // 546 is a fund code here, whereas the probe above looks for a detail 546. Adding it to
        // the codes therefore does not stop the branch from running each time; adding it to the
        // details would.
        codigos += QStringLiteral(",545,546,747,748,762,804");
        detalhes += QStringLiteral(",702,3130000,3140000");
    }
    r.conjuntos.append({Catalogo::Foninduso, linhas(chaves(QStringLiteral("1-9"), 1), uso2023)});
    // Group 1 carries no description, so its name is stored as NULL and the row is counted among
    // those without one.
    r.conjuntos.append(
        {Catalogo::Fongrupo,
         {{"1", "", "", ""}, {"2", "", "Recursos de Exercícios Anteriores", ""}, {"9", "", "Recursos Condicionados", ""}}});
    r.conjuntos.append(
        {Catalogo::Foncodigo, linhas(ordenadas(chaves(codigos, 3)), codigo2023, QStringLiteral("P"), QStringLiteral("N"))});
    r.conjuntos.append({Catalogo::Fonro, linhas(ordenadas(chaves(detalhes, 7)), detalhe2023)});
    return r;
}

const QList<Bloco>& blocos()
{
    // Built on the first call and kept for the life of the program. The ranges of the MT branches
    // do not overlap, so at most one of them runs for an exercise, and for 2021 and 2022 none
    // does. Because the block has a protection text, its failure is shown and recorded instead of
    // ending the run.
    static const QList<Bloco> b
        = blocosDosEstados()
          + QList<Bloco>{
              {QStringLiteral("MT"),
               QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS conforme a "
                              "tabela do APLIC.")
                   + QuebraLinha() + QStringLiteral("Erro: "),
               {mtAntes2019(0, 2015, false), mtAntes2019(2016, 2018, true), mt2019(2019), mt2019(2020), mt2023(2023, 2023),
                mt2023(2024, 2024), mt2023(2025, 9999)}},
          };
    return b;
}

} // namespace

// Writes one catalogue row and adds to semDescricao when it went through without a description.
// For the four fund tables, cds must already be open on the table; the earmark catalogues ignore
// cds and work through CDSAUX.
void TVerificacoesCadastro::gravaCatalogo(app::TClientDataSet& cds, int catalogo, const QString& chave, const QString& tipo,
                                          const QString& descricao, const QString& vinculado, int& semDescricao)
{
    const Catalogo c = Catalogo(catalogo);
    if (c == Catalogo::Vingrupo || c == Catalogo::Vincodigo) {
        const QString antes = VErros;
        // The earmark operations return nothing and report failure through VErros alone. It is
        // emptied first so that an older message is not taken for a failure of this row.
        VErros.clear();
        if (c == Catalogo::Vingrupo)
            GRAVA_VINGRUPO(chave, descricao, QString(), QString(), QString());
        else
            GRAVA_VINCODIGO(chave, tipo, descricao);
        // On success the earlier message is put back, so it is not lost. On failure the new
        // message stays in its place.
        if (VErros.isEmpty()) {
            VErros = antes;
            if (descricao.isEmpty())
                ++semDescricao;
        }
        return;
    }
    const QString tabela = QLatin1String(tabelaDe(c));
    const auto texto = textoOuNulo;
    QList<QPair<QString, fb::Value>> colunas;
    fb::Value chaveValor(chave);
    // A negative FDB means the tables are not partitioned, and the DB column is then left out of
    // the row.
    if (FDB >= 0)
        colunas.append({QStringLiteral("DB"), fb::Value(FDB)});
    switch (c) {
    case Catalogo::Foninduso:
        colunas.append({QStringLiteral("FONINDUSO"), fb::Value(chave)});
        colunas.append({QStringLiteral("DESCRICAO"), texto(descricao)});
        break;
    case Catalogo::Fongrupo:
        colunas.append({QStringLiteral("FONGRUPO"), fb::Value(chave)});
        colunas.append({QStringLiteral("FONTIPO"), tipo.trimmed().isEmpty() ? fb::Value() : fb::Value(tipo)});
        colunas.append({QStringLiteral("FONGRUPODESC"), texto(descricao)});
        break;
    case Catalogo::Foncodigo:
        colunas.append({QStringLiteral("FONCODIGO"), fb::Value(chave)});
        colunas.append({QStringLiteral("TIPO"), fb::Value(tipo)});
        colunas.append({QStringLiteral("FONCODIGODESC"), texto(descricao)});
        colunas.append({QStringLiteral("VINCULADO"), fb::Value(vinculado)});
        break;
    case Catalogo::Fonro: {
        // Details are whole numbers (composite details reach ten digits): a 64-bit key.
        const std::optional<qint64> n = valorDoCodigo(chave);
        // An invalid detail is recorded and skipped without an exception, so the caller goes on
        // with the following rows.
        if (!n) {
            VErros = QStringLiteral("Erro :'%1' não é um detalhamento válido.").arg(chave);
            return;
        }
        chaveValor = fb::Value(*n);
        colunas.append({QStringLiteral("FONRO"), chaveValor});
        colunas.append({QStringLiteral("DESCRICAO"), texto(descricao)});
        break;
    }
    case Catalogo::Vingrupo:
    case Catalogo::Vincodigo:
        return; // their own operations, above
    }
    // The write has to be the first operand: with the two swapped, a row that has a description
    // would never be written.
    if (gravaLinhaCatalogo(cds, tabela, tabela, chaveValor, colunas) && descricao.isEmpty())
        ++semDescricao;
}

// Runs the blocks of one state for exercise a. For each branch whose years include it, the order
// is probes, corrections, catalogue sets, report of missing descriptions and notice. The
// corrections come first so that the sets are written over tables already put right.
void TVerificacoesCadastro::executaBloco(const QString& uf, int a)
{
    // The statements carry placeholders. In a partitioned database {MESMA} becomes a condition
    // that keeps X and F in the same DB; otherwise it becomes nothing.
    const QString mesma = FDB < 0 ? QString() : QStringLiteral(" AND X.DB = F.DB");
    auto completa = [&](QString sql) -> QString {
        sql.remove(QLatin1String("{CONDICAO}"));
        sql.replace(QLatin1String("{MESMA}"), mesma);
        return sql;
    };
    for (const Bloco& bloco : blocos()) {
        if (bloco.uf != uf)
            continue;
        // The protection is per block: an error abandons the block's remaining branches, but a
        // later block of the same state can still run.
        try {
            for (const Ramo& ramo : bloco.ramos) {
                if (a < ramo.de || a > ramo.ate)
                    continue;
                // A branch without probes runs on every call. With probes, one unmet probe is
                // enough.
                bool roda = ramo.sondas.isEmpty();
                for (const QString& sonda : ramo.sondas) {
                    app::TFDQuery q(&ConexaoExercicio());
                    q.setSQL(sonda);
                    q.open();
                    if (ramo.contagemVazia)
                        roda = roda || (!q.isEmpty() && q.row(0).at(0).toInt64() == 0);
                    else
                        roda = roda || q.isEmpty();
                }
                if (!roda)
                    continue;
                app::TFDQuery q(&ConexaoExercicio());
                for (const Comando& c : ramo.comandos) {
                    QString sql = c.sql;
                    // When the existence query finds no row, the alternative statement takes the
                    // place of the main one.
                    if (!c.seExiste.isEmpty() && !existeLinha(completa(c.seExiste)))
                        sql = c.senao;
                    try {
                        q.execSQL(completa(sql));
                    } catch (const std::exception&) {
                        // Only commands marked for it may fail quietly; any other failure ends the
                        // block.
                        if (!c.ignoraErro)
                            throw;
                    }
                }
                QMap<QString, int> semDescricao;
                for (const Conjunto& conj : ramo.conjuntos) {
                    const QString tabela = QLatin1String(tabelaDe(conj.catalogo));
                    // The count is kept by table name, so two sets writing to the same table add
                    // up to one total.
                    int& n = semDescricao[tabela];
                    if (conj.catalogo == Catalogo::Vingrupo || conj.catalogo == Catalogo::Vincodigo) {
                        // The earmark operations look their rows up with queries of their own.
                        for (const Linha& l : conj.linhas)
                            gravaCatalogo(CDSAUX, int(conj.catalogo), l.chave, l.tipo, l.descricao, l.vinculado, n);
                        // GRAVA_VINGRUPO and GRAVA_VINCODIGO leave CDSAUX open on their last
                        // query, which must not remain for the next set.
                        CDSAUX.close();
                        continue;
                    }
                    // The whole table is loaded once, and the rows of the set are then written
                    // against this one open dataset.
                    CDSAUX.close();
                    CDSAUX.setCommandText(QStringLiteral("SELECT * FROM ") + tabela);
                    CDSAUX.open();
                    if (conj.catalogo == Catalogo::Fongrupo && ramo.reescreveGrupos != Reescrita::Nenhuma) {
                        // The remaining groups' keys are read as numbers, so that the rows below
                        // find them whatever the width an older table gave them.
                        const bool tres = ramo.reescreveGrupos == Reescrita::TresDigitos;
                        for (CDSAUX.first(); !CDSAUX.eof(); CDSAUX.next()) {
                            const QString atual = CDSAUX.value(QStringLiteral("FONGRUPO")).toStringOrEmpty();
                            const std::optional<qint64> v = valorDoCodigo(atual.trimmed());
                            // A group key that is not a number cannot be rewritten. The exception
                            // is raised before Grava, so none of the keys changed in this loop are
                            // saved.
                            if (!v)
                                throw EEvError(QStringLiteral("'%1' não é um grupo de fonte numérico.").arg(atual));
                            CDSAUX.edit();
                            // With three digits 5 becomes "005"; otherwise "005" becomes "5".
                            CDSAUX.setValue(QStringLiteral("FONGRUPO"),
                                            fb::Value(tres ? QStringLiteral("%1").arg(*v, 3, 10, QLatin1Char('0'))
                                                           : QString::number(*v)));
                            // Only the plain-number form fills an empty type, with "1".
                            if (!tres && CDSAUX.value(QStringLiteral("FONTIPO")).toStringOrEmpty().isEmpty())
                                CDSAUX.setValue(QStringLiteral("FONTIPO"), fb::Value(QStringLiteral("1")));
                            CDSAUX.post();
                        }
                        // The new keys are saved and the table is read again before any row of the
                        // set is written, so the rows are looked up among the stored keys.
                        if (const app::ResultadoGravacao r
                            = app::Grava(*CDSAUX.provider()->connection(), {&CDSAUX}, {.tolerancia = -1});
                            !r.ok)
                            throw EEvError(r.motivo);
                        CDSAUX.close();
                        CDSAUX.open();
                    }
                    for (const Linha& l : conj.linhas)
                        gravaCatalogo(CDSAUX, int(conj.catalogo), l.chave, l.tipo, l.descricao, l.vinculado, n);
                    CDSAUX.close();
                }
                // Reported once per table after all sets; a table with a count of 0 is passed on
                // too.
                for (auto it = semDescricao.cbegin(); it != semDescricao.cend(); ++it)
                    anotaSemDescricao(it.key(), it.value());
                if (!ramo.aviso.isEmpty())
                    MensagemOK(ramo.aviso, ramo.avisoTipo);
            }
        } catch (const std::exception& e) {
            // CDSAUX is shared with the other operations of the class, so pending changes are
            // dropped and it is closed before anyone else uses it.
            if (CDSAUX.active()) {
                if (CDSAUX.hasChanges())
                    CDSAUX.cancelUpdates();
                CDSAUX.close();
            }
            // Without a protection text the error goes up to ATUALIZA_FONTES, which shows it under
            // its own heading.
            if (bloco.protecao.isEmpty())
                throw; // the run's own section ends the run
            QString texto = bloco.protecao;
            texto.replace(QLatin1String("{MEXER}"), Mexer);
            VErros = texto + mensagemDe(e);
            MensagemOK(VErros, MsgTipo::Erro);
        }
        if (CDSAUX.active())
            CDSAUX.close();
    }
}

// Runs atualizaFonteSTN and then the block of the current state. An exception from the first skips
// the second. VNota is emptied at the start, whereas VErros keeps what it held unless something
// fails.
void TVerificacoesCadastro::ATUALIZA_FONTES()
{
    VNota.clear();
    try {
        atualizaFonteSTN();
        executaBloco(UF, ano());
    } catch (const std::exception& e) {
        VErros = QStringLiteral("Atualizando Fontes ") + QuebraLinha() + QStringLiteral("Erro: ") + mensagemDe(e);
        MensagemOK(VErros, MsgTipo::Erro);
    }
    // Reached after a failure too, because the handler above does not throw the error on.
    FechaConexoes();
}

} // namespace orvek::rules

namespace orvek::rules {

namespace {

// An earmark group or code read as a whole number and written with at least three digits
// ("1" is "001", "7001" stays "7001").
std::optional<QString> comTresDigitos(const QString& texto)
{
    const std::optional<qint64> n = valorDoCodigo(texto.trimmed());
    // A negative number is refused like a text that is not a number; the callers turn the missing
    // result into a message in VErros.
    if (!n || *n < 0)
        return std::nullopt;
    return QStringLiteral("%1").arg(*n, 3, 10, QLatin1Char('0'));
}

} // namespace

fb::Value TVerificacoesCadastro::chaveDoGrupo(const QString& grupo)
{
    // The code rows point at their group's row, so that the earmark search shows the group's
    // name; a group that could not be written leaves the pointer empty.
    try {
        app::TFDQuery q(&ConexaoExercicio());
        q.setSQL(QStringLiteral("SELECT FIRST 1 PK_VINGRUPO FROM VINGRUPO WHERE VINGRUPO = :P0 "));
        q.setParam(QStringLiteral("P0"), fb::Value(grupo));
        q.open();
        // No such group gives NULL, which is not an error: VErros stays as it was.
        const fb::Value v = q.isEmpty() ? fb::Value() : q.row(0).at(0);
        q.close();
        return v;
    } catch (const std::exception& e) {
        // The caller still writes its row, with an empty pointer, but the message left here makes
        // gravaCatalogo treat that row as failed.
        VErros = QStringLiteral("Erro :") + mensagemDe(e);
        return fb::Value();
    }
}

void TVerificacoesCadastro::GRAVA_VINCODIGO(const QString& grupo, const QString& codigo, const QString& nomeCodigo)
{
    // The pair is looked up as given (not zero-filled); a new row takes its key from the database.
    QList<QPair<QString, fb::Value>> colunas;
    if (FDB >= 0)
        colunas.append({QStringLiteral("DB"), fb::Value(FDB)});
    colunas.append({QStringLiteral("VINGRUPO"), fb::Value(grupo)});
    colunas.append({QStringLiteral("VINCODIGO"), fb::Value(codigo)});
    colunas.append({QStringLiteral("VINCODIGONOME"), textoOuNulo(nomeCodigo)});
    // The pointer is read at this moment, so the group has to be written before its codes. The
    // lookup uses a query of its own and does not touch CDSAUX.
    colunas.append({QStringLiteral("FK_VINGRUPO"), chaveDoGrupo(grupo)});
    try {
        ConexaoExercicio();
        CDSAUX.close();
        CDSAUX.setCommandText(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = :VINGRUPO AND VINCODIGO = "
                                             ":VINCODIGO "));
        CDSAUX.setParam(QStringLiteral("VINGRUPO"), fb::Value(grupo));
        CDSAUX.setParam(QStringLiteral("VINCODIGO"), fb::Value(codigo));
        CDSAUX.open();
        // The key handed over is the code alone, and the same code may exist under many groups.
        // That works because the query above has already narrowed the dataset to this group.
        gravaLinhaCatalogo(CDSAUX, QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO"), fb::Value(codigo), colunas);
    } catch (const std::exception& e) {
        VErros = QStringLiteral("Erro :") + mensagemDe(e);
    }
}

// Writes two rows, the group and one code of that group. Group "1" named "X", with the other texts
// empty, gives group "001" named "X" and code "000" under it, with "X" as both name and detail.
void TVerificacoesCadastro::GRAVA_VINGRUPO(const QString& grupo, const QString& nomeGrupo, const QString& nomeCodigo,
                                           const QString& codigo, const QString& detalhe)
{
    const std::optional<QString> g = comTresDigitos(grupo);
    if (!g) {
        VErros = QStringLiteral("Erro :'%1' não é um grupo de código de aplicação válido.").arg(grupo);
        return;
    }
    QString vincodigo = QStringLiteral("000");
    // A blank code means "000", and "7" becomes "007". The code is checked before anything is
    // written, so an invalid one leaves no group row behind.
    if (!codigo.trimmed().isEmpty()) {
        const std::optional<QString> c = comTresDigitos(codigo);
        if (!c) {
            VErros = QStringLiteral("Erro :'%1' não é um código de aplicação válido.").arg(codigo);
            return;
        }
        vincodigo = *c;
    }
    QList<QPair<QString, fb::Value>> particao;
    if (FDB >= 0)
        particao.append({QStringLiteral("DB"), fb::Value(FDB)});

    // This stands outside the try blocks below, so an exception from it goes to the caller and not
    // into VErros.
    ConexaoExercicio();
    CDSAUX.close();
    CDSAUX.setCommandText(QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO = :VINGRUPO "));
    CDSAUX.setParam(QStringLiteral("VINGRUPO"), fb::Value(*g));
    try {
        CDSAUX.open();
        gravaLinhaCatalogo(CDSAUX, QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO"), fb::Value(*g),
                           particao
                               + QList<QPair<QString, fb::Value>>{{QStringLiteral("VINGRUPO"), fb::Value(*g)},
                                                                  {QStringLiteral("VINGRUPONOME"), textoOuNulo(nomeGrupo)}});
    } catch (const std::exception& e) {
        // The method carries on after this failure: the code row is still attempted, and its
        // pointer is empty if the group does not exist.
        VErros = QStringLiteral("Erro :") + mensagemDe(e);
    }
    // Read after the group has been written, so a group created just now already has its key.
    const fb::Value chaveGrupo = chaveDoGrupo(*g);

    // The group's own code row: "000" unless a code is given, named after the group unless a name is.
    const QString nome = nomeCodigo.trimmed().isEmpty() ? nomeGrupo : nomeCodigo;
    CDSAUX.close();
    CDSAUX.setCommandText(QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO = :VINGRUPO AND VINCODIGO = :VINCODIGO "));
    CDSAUX.setParam(QStringLiteral("VINGRUPO"), fb::Value(*g));
    CDSAUX.setParam(QStringLiteral("VINCODIGO"), fb::Value(vincodigo));
    try {
        CDSAUX.open();
        // The query holds one group and code pair, so the code is enough as the key. Unlike
        // GRAVA_VINCODIGO, this also fills DETALHAMENTO, which falls back to the name chosen
        // above, and marks the row with PADRAO "S".
        gravaLinhaCatalogo(CDSAUX, QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO"), fb::Value(vincodigo),
                           particao
                               + QList<QPair<QString, fb::Value>>{{QStringLiteral("VINGRUPO"), fb::Value(*g)},
                                                                  {QStringLiteral("VINCODIGO"), fb::Value(vincodigo)},
                                                                  {QStringLiteral("VINCODIGONOME"), textoOuNulo(nome)},
                                                                  {QStringLiteral("DETALHAMENTO"),
                                                                   textoOuNulo(detalhe.trimmed().isEmpty() ? nome : detalhe)},
                                                                  {QStringLiteral("PADRAO"), fb::Value(QStringLiteral("S"))},
                                                                  {QStringLiteral("FK_VINGRUPO"), chaveGrupo}});
    } catch (const std::exception& e) {
        VErros = QStringLiteral("Erro :") + mensagemDe(e);
    }
}

} // namespace orvek::rules
