// The annexes of the guidelines law in the planning load: the fiscal goals
// (LDO_AMF_META_FISCAL), the revenue waivers and expense increases
// (LDO_AMF_RENUNCIA_REC_AUMEN_DES), the waivers' compensation measures
// (LDO_AMF_COMPENSACAO, checked against the waiver file of the run) and the
// fiscal risks (LDO_ARF_PASSIVO_RISCOS). The annex tables belong to the
// exercise database: every entity of the partition, the run's exercise only.
#include "generation/escritores/planejamento.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/leiaute.h"

#include <QSet>

namespace {

const QString TagMetaFiscal = QStringLiteral("LDO_AMF_META_FISCAL");
const QString TagRenuncia = QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES");
const QString TagCompensacao = QStringLiteral("LDO_AMF_COMPENSACAO");
const QString TagRiscos = QStringLiteral("LDO_ARF_PASSIVO_RISCOS");
const QString SemInformacao = QStringLiteral("SEM INFORMAÇÃO");

const QList<TAchadoEscritor>& AchadosAnexosLdo()
{
    static const QString dicaRiscos = QStringLiteral("Menu Configurações > Lançto. Manual > 13.00 LDO - Passivo/Riscos");
    static const QString dicaLei = QStringLiteral("LDO > Lei da LDO > Campo Lei e Data da Lei");
    static const QList<TAchadoEscritor> tabela = {
        // The law of the fiscal goals is sent as a number of five digits: one
        // above the layout's limit, or one without digits, is not sent at all.
        {QStringLiteral("LDO_AMF_META_FISCAL.00001"), QStringLiteral("Nro da Lei da LDO"), QStringLiteral("E"), dicaLei},
        {QStringLiteral("LDO_AMF_META_FISCAL.00002"), QStringLiteral("Nro da Lei da LDO"), QStringLiteral("E"), dicaLei},
        {QStringLiteral("LDO_AMF_COMPENSACAO.00001"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Módulo PPA/LDO > Programas LDO > Dig. Anexos > Aba Renuncia Receitas > Campo Compensação")},
        {QStringLiteral("LDO_AMF_COMPENSACAO.00002"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Gere os 2 XMLS juntos para tentar resolver o problema. Verifique tambem se foi lançado os "
                        "registros no sistema de PPA/LDO.")},
        // The waiver file of the run is missing or cannot be read: nothing to
        // compare the compensations with, so none is sent.
        {QStringLiteral("LDO_AMF_COMPENSACAO.00003"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Gere os 2 XMLS juntos para tentar resolver o problema.")},
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"),
         dicaRiscos},
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"),
         dicaRiscos},
    };
    return tabela;
}

// An amount in the court's format; an empty one is zero.
QString valor(const QString& texto)
{
    const QString t = texto.trimmed();
    return formatado(QStringLiteral("V"), t.isEmpty() ? QStringLiteral("0") : t, 2);
}

QString valorDaLinha(const QVariantList& linha, int coluna)
{
    return valor(TextoDoValor(linha.value(coluna)));
}

// The waivers of the exercise in the partition, by sequence: COD, TRIBUTO,
// VANO1, VALCOMPE, COMPE.
TResultadoConsulta renuncias(TDmArqs& m)
{
    return m.Base().Consultar(QStringLiteral("SELECT LDO_RENUNCIA.COD, LDO_RENUNCIA.TRIBUTO, LDO_RENUNCIA.VANO1, "
                                             "LDO_RENUNCIA.VALCOMPE, LDO_RENUNCIA.COMPE FROM LDO_RENUNCIA "
                                             "WHERE LDO_RENUNCIA.ANO = ?")
                                  + m.FiltraDB(QStringLiteral("LDO_RENUNCIA"))
                                  + QStringLiteral(" ORDER BY LDO_RENUNCIA.COD, LDO_RENUNCIA.PK_LDO_RENUNCIA"),
                              {m.Ano_.trimmed()});
}

// A waiver's sequence number: its COD, 1 when it has none.
int sequencia(const QVariantList& linha)
{
    bool ok = false;
    const int cod = TextoDoValor(linha.value(0)).trimmed().toInt(&ok);
    return ok ? cod : 1;
}

// Opens the file's step (the cycle's first steps); false when it is not selected.
bool preparar(TDmArqs& m, const QString& tag)
{
    m.ArqXML = tag + QStringLiteral(".XML");
    m.VarChavePrimaria.clear();
    return m.PrepararArquivo(tag);
}

// The law reference of the annexes other than the fiscal goals: the checked
// law, or the stored number zero-filled to five (never cut) and its year; no
// law (or a blank number), no reference.
QString leiDoAnexo(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    if (par.lei == TLeiAnexosLdo::Verificada)
        return LeiLdoVerificada(m);
    const std::optional<TLeiLdo> lei = LeiLdoAprovada(m);
    if (!lei || EmBranco(lei->lei))
        return QString();
    return ZerosAEsquerda(lei->lei.trimmed(), 5) + QLatin1Char('/') + lei->ano;
}

// The law reference of the fiscal goals as the register keeps it: its digits
// as a number of five (the last five kept) and its year. Nothing when the
// file must not go: the finding is recorded.
std::optional<QString> leiDaMetaFiscal(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    const std::optional<TLeiLdo> lei = LeiLdoAprovada(m);
    if (!lei || EmBranco(lei->lei))
        return QString();
    const QString digitos = SomenteNumeros(lei->lei);
    if (digitos.isEmpty()) {
        RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_META_FISCAL.00002"),
                        QStringLiteral("Verificar o Nro da Lei da LDO ( Está registrado sem números: \"")
                            + lei->lei.trimmed() + QStringLiteral("\" )"),
                        0);
        return std::nullopt;
    }
    bool ok = false;
    const qint64 numero = digitos.toLongLong(&ok);
    if (!ok || numero > par.limiteLeiMetaFiscal) {
        RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_META_FISCAL.00001"),
                        par.lei == TLeiAnexosLdo::DoCadastroAvisoCincoNoves
                            ? QStringLiteral("Verificar o Nro da Lei da LDO ( Está registrado maior que 99999 )")
                            : QStringLiteral("Verificar o Nro da Lei da LDO ( Está registrado maior que 999999 )"),
                        0);
        return std::nullopt;
    }
    return ZerosAEsquerdaNumero(5, numero) + QLatin1Char('/') + lei->ano;
}

} // namespace

const QList<PacketField>& LayoutLdoAmfMetaFiscal()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("TMF_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("TVMF_Codigo"), PacketFieldType::Integer},
                                              CampoValor("LAMF_Valor")};
    return campos;
}

const QList<PacketField>& LayoutLdoAmfRenuncia()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LAMFRRAD_Tipo"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFRRAD_NumSequencial"), PacketFieldType::Integer},
                                              CampoValor("LAMFRRAD_Valor"),
                                              {QStringLiteral("LAMFRRAD_Descricao"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutLdoAmfCompensacao()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LAMFRRAD_Tipo"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFRRAD_NumSequencial"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFC_NumSequencial"), PacketFieldType::Integer},
                                              CampoValor("LAMFC_Valor"),
                                              {QStringLiteral("LAMFC_Descricao"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutLdoArfPassivoRiscos()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("TPC_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("LARFPR_DescricaoPassivo"), PacketFieldType::String, 255},
                                              CampoValor("LARFPR_Valor"),
                                              {QStringLiteral("LARFPR_DescricaoProvidencias"), PacketFieldType::String, 255}};
    return campos;
}

// ---- LDO_AMF_META_FISCAL ----------------------------------------------------

void GerarLdoAmfMetaFiscal(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    if (!preparar(m, TagMetaFiscal))
        return;
    DataPacket saida(LayoutLdoAmfMetaFiscal());
    if (par.lei != TLeiAnexosLdo::Verificada) {
        const std::optional<QString> lei = leiDaMetaFiscal(m, par);
        if (!lei) {
            m.DescartarArquivo();
            return;
        }
        m.LEI_LDO = *lei;
    } else {
        m.LEI_LDO = LeiLdoVerificada(m);
    }
    auto incluir = [&m, &saida](int meta, int tipoValor, const QString& quantia) {
        const int r = saida.appendRow();
        Definir(saida, r, "LEI_Numero", m.LEI_LDO);
        Definir(saida, r, "TMF_Codigo", meta);
        Definir(saida, r, "TVMF_Codigo", tipoValor);
        Definir(saida, r, "LAMF_Valor", quantia);
    };
    const QString ano = m.Ano_.trimmed();

    // The six amounts of the goal line `cod` under each of the goal types; six
    // zeros under each when the exercise has no such line.
    auto metasDaLinha = [&](int cod, const QList<int>& metas) {
        m.AbrirConsultaGeral(QStringLiteral("SELECT LM.VCRRA, LM.VCSTA, LM.VCRRB, LM.VCSTB, LM.VCRRC, LM.VCSTC "
                                            "FROM LDO_META LM WHERE LM.ANO = ? AND LM.COD = ?")
                                 + m.FiltraDB(QStringLiteral("LM")) + QStringLiteral(" ORDER BY LM.PK_LDO_META"),
                             false, {ano, cod});
        if (m.CdsGeral.RecordCount() == 0)
            for (const int meta : metas)
                for (int tipo = 1; tipo <= 6; ++tipo)
                    incluir(meta, tipo, valor(QString()));
        while (!m.CdsGeral.Eof()) {
            for (const int meta : metas) {
                int tipo = 1;
                for (const char* coluna : {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"})
                    incluir(meta, tipo++, valor(texto(m, coluna)));
            }
            m.ProximoRegistro();
        }
    };
    if (par.metasDaLinhaUm) {
        metasDaLinha(1, {1, 2, 3, 4, 5});
    } else {
        // The goal types and the goal line of the annex each one comes from.
        struct TLinhaMeta {
            int meta, cod;
        };
        static const TLinhaMeta linhas[] = {{1, 1}, {2, 8}, {3, 20}, {4, 25}, {5, 24}};
        for (const TLinhaMeta& l : linhas)
            metasDaLinha(l.cod, {l.meta});
    }

    // The goals compared with the three earlier years: the same amounts under
    // every goal type (7 the third year back, 8 the second, 9 the first).
    m.AbrirConsultaGeral(QStringLiteral("SELECT LC.VANO1, LC.VANO2, LC.VANO3 FROM LDO_COMPARADA LC "
                                        "WHERE LC.ANO = ? AND LC.COD = ?")
                             + m.FiltraDB(QStringLiteral("LC")) + QStringLiteral(" ORDER BY LC.PK_LDO_COMPARADA"),
                         false, {ano, par.metasDaLinhaUm ? 1 : 8});
    if (m.CdsGeral.RecordCount() == 0)
        for (int tipo = 7; tipo <= 9; ++tipo)
            for (int meta = 1; meta <= 5; ++meta)
                incluir(meta, tipo, valor(QString()));
    while (!m.CdsGeral.Eof()) {
        for (int meta = 1; meta <= 5; ++meta) {
            incluir(meta, 7, valor(texto(m, "VANO3")));
            incluir(meta, 8, valor(texto(m, "VANO2")));
            incluir(meta, 9, valor(texto(m, "VANO1")));
        }
        m.ProximoRegistro();
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_AMF_RENUNCIA_REC_AUMEN_DES -----------------------------------------

void GerarLdoAmfRenuncia(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    if (!preparar(m, TagRenuncia))
        return;
    const QString lei = leiDoAnexo(m, par);
    DataPacket saida(LayoutLdoAmfRenuncia());
    auto incluir = [&saida, &lei](int tipo, int seq, const QString& quantia, const QString& descricao) {
        const int r = saida.appendRow();
        Definir(saida, r, "LEI_Numero", lei);
        Definir(saida, r, "LAMFRRAD_Tipo", tipo);
        Definir(saida, r, "LAMFRRAD_NumSequencial", seq);
        Definir(saida, r, "LAMFRRAD_Valor", quantia);
        Definir(saida, r, "LAMFRRAD_Descricao", descricao);
    };
    const TResultadoConsulta r = renuncias(m);
    for (const QVariantList& linha : r.linhas)
        incluir(1, sequencia(linha), valorDaLinha(linha, 2), TextoDoValor(linha.value(1)));
    if (r.linhas.isEmpty())
        incluir(1, 1, valor(QString()), SemInformacao);
    // Expense increases are not kept by the planning module.
    incluir(2, 1, valor(QString()), SemInformacao);
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_AMF_COMPENSACAO ----------------------------------------------------

void GerarLdoAmfCompensacao(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    if (!preparar(m, TagCompensacao))
        return;
    const QString lei = leiDoAnexo(m, par);
    // The reference as the waiver file holds it, cut to its field.
    const QString leiGravada = lei.left(CampoDoLeiaute(LayoutLdoAmfRenuncia(), QStringLiteral("LEI_Numero")).width);
    DataPacket saida(LayoutLdoAmfCompensacao());
    const TResultadoConsulta r = renuncias(m);
    if (!r.linhas.isEmpty()) {
        // The waiver file of the run, read once: written just before when both
        // files are selected, else the one an earlier run left in the folder.
        const QStringList chave = {QStringLiteral("LEI_Numero"), QStringLiteral("LAMFRRAD_Tipo"),
                                   QStringLiteral("LAMFRRAD_NumSequencial")};
        QString motivo;
        try {
            m.CarregarXmlGerado(TagRenuncia);
            for (const QString& campo : chave)
                if (!m.CdsVer2.PossuiCampo(campo))
                    motivo = QStringLiteral("o arquivo não tem o campo \"%1\"").arg(campo);
        } catch (const ErroGeracao& e) {
            motivo = e.mensagem();
        }
        if (!motivo.isEmpty()) {
            m.CdsVer2.Fechar();
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00003"),
                      QStringLiteral("Não foi possível ler o XML LDO_AMF_RENUNCIA_REC_AUMEN_DES para conferir as "
                                     "compensações: ")
                          + motivo,
                      0);
            m.FinalizarArquivo(0, saida);
            return;
        }
        int n = 0;
        for (const QVariantList& linha : r.linhas) {
            ++n;
            const int seq = sequencia(linha);
            if (m.CdsVer2.Localizar(chave, {leiGravada, QStringLiteral("1"), QString::number(seq)}) < 0) {
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00002"),
                          QStringLiteral("Lançamento não encontrado no XML LDO_AMF_RENUNCIA_REC_AUMEN_DES "
                                         "(Lei/Tipo/NºSeq.: ")
                              + lei + QStringLiteral("/1/") + QString::number(seq) + QLatin1Char(')'),
                          n);
                continue;
            }
            if (EmBranco(TextoDoValor(linha.value(3))))
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00001"),
                          QStringLiteral("O conteúdo do campo \"VLR.COMPENSAÇÃO\" deve ser preenchido ou maior que zero"),
                          n);
            const int s = saida.appendRow();
            Definir(saida, s, "LEI_Numero", lei);
            Definir(saida, s, "LAMFRRAD_Tipo", 1);
            Definir(saida, s, "LAMFRRAD_NumSequencial", seq);
            Definir(saida, s, "LAMFC_NumSequencial", seq);
            Definir(saida, s, "LAMFC_Valor", valorDaLinha(linha, 3));
            Definir(saida, s, "LAMFC_Descricao", TextoDoValor(linha.value(4)));
        }
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_ARF_PASSIVO_RISCOS -------------------------------------------------

void GerarLdoArfPassivoRiscos(TDmArqs& m, const TParametrosAnexosLdo& par)
{
    if (!preparar(m, TagRiscos))
        return;
    DataPacket saida(LayoutLdoArfPassivoRiscos());
    const QString lei = leiDoAnexo(m, par);
    m.AbrirConsultaGeral(QStringLiteral("SELECT A.LEI, A.TIPO, A.PASSIVO, A.VALOR, "
                                        "SUBSTRING(A.PROVIDENCIA FROM 1 FOR 255) AS PROVIDENCIA FROM ZOVEV_LDORISCO A")
                             + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"))
                             + QStringLiteral(" ORDER BY A.TIPO, A.CODIGO, A.PK_ZOVEV_LDORISCO"),
                         false);
    if (m.CdsGeral.RecordCount() == 0)
        RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"),
                  QStringLiteral("LDO Passivo Riscos esta sem lançamento e é necessário."), m.CdsGeral.RecNo());
    QSet<int> tipos;
    while (!m.CdsGeral.Eof()) {
        const QString tipo = texto(m, "TIPO").trimmed();
        const int r = saida.appendRow();
        Definir(saida, r, "LEI_Numero", lei);
        if (!tipo.isEmpty()) {
            const int codigo = formatado(QStringLiteral("I"), tipo, 0).toInt();
            tipos.insert(codigo);
            Definir(saida, r, "TPC_Codigo", codigo);
        }
        Definir(saida, r, "LARFPR_DescricaoPassivo", texto(m, "PASSIVO"));
        Definir(saida, r, "LARFPR_Valor", valor(texto(m, "VALOR")));
        Definir(saida, r, "LARFPR_DescricaoProvidencias", texto(m, "PROVIDENCIA"));
        m.ProximoRegistro();
    }
    // Every type the court requires, each as a whole code.
    for (const int exigido : {1, 2, 3, 4, 5, 6, 7, 8, 99})
        if (!tipos.contains(exigido))
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"),
                      QStringLiteral("LDO Passivo Riscos esta sem lançamento de TIPO \"") + QString::number(exigido)
                          + QStringLiteral("\" e é necessário."),
                      m.CdsGeral.RecNo());
    m.FinalizarArquivo(saida.rowCount(), saida);
}
