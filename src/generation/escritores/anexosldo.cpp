// The annexes of the guidelines law in the planning load: the fiscal goals
// (LDO_AMF_META_FISCAL), the revenue waivers and expense increases
// (LDO_AMF_RENUNCIA_REC_AUMEN_DES), the waivers' compensation measures
// (LDO_AMF_COMPENSACAO, checked against the waiver file of the run) and the
// fiscal risks (LDO_ARF_PASSIVO_RISCOS). The annex tables belong to the
// exercise database: every entity of the partition, the run's exercise only.
#include "generation/escritores/anexosldo.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"

#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/leiaute.h"
#include "generation/framework/tabelareferencia.h"
#include "platform/decimal.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <optional>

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
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"), dicaRiscos},
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"), dicaRiscos},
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

// One revenue waiver with its compensation, as the annexes send them.
struct TRenuncia
{
    int sequencia = 1;
    // The waiver's amount in the court's format, and the tax or benefit waived.
    QString valor, tributo;
    // The compensation's amount in the court's format and its description;
    // `compensacaoVazia` when the source holds no amount (the row's error).
    QString valorCompensacao, descricaoCompensacao;
    bool compensacaoVazia = false;
};

// The waivers' source and the name of the compensation field its error names.
struct TRenuncias
{
    QList<TRenuncia> linhas;
    QString campoCompensacao;
};

// A waiver's sequence number: its COD, 1 when it has none.
int sequencia(const QVariant& cod)
{
    bool ok = false;
    const int n = TextoDoValor(cod).trimmed().toInt(&ok);
    return ok ? n : 1;
}

// The waivers of the exercise in the partition's annex table, by sequence.
TRenuncias renunciasDaTabela(TServicosEscrita& m)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT LDO_RENUNCIA.COD, LDO_RENUNCIA.TRIBUTO, LDO_RENUNCIA.VANO1, "
                                            "LDO_RENUNCIA.VALCOMPE, LDO_RENUNCIA.COMPE FROM LDO_RENUNCIA "
                                            "WHERE LDO_RENUNCIA.ANO = ?")
                                 + m.Rodada().FiltraDB(QStringLiteral("LDO_RENUNCIA"))
                                 + QStringLiteral(" ORDER BY LDO_RENUNCIA.COD, LDO_RENUNCIA.PK_LDO_RENUNCIA"),
                             {m.Rodada().anoTexto.trimmed()});
    TRenuncias renuncias;
    renuncias.campoCompensacao = QStringLiteral("VLR.COMPENSAÇÃO");
    for (const QVariantList& linha : r.linhas) {
        TRenuncia w;
        w.sequencia = sequencia(linha.value(0));
        w.tributo = TextoDoValor(linha.value(1));
        w.valor = valorDaLinha(linha, 2);
        w.compensacaoVazia = EmBranco(TextoDoValor(linha.value(3)));
        w.valorCompensacao = valorDaLinha(linha, 3);
        w.descricaoCompensacao = TextoDoValor(linha.value(4));
        renuncias.linhas << w;
    }
    return renuncias;
}

const QString PacoteRenuncia = QStringLiteral("LDORENUNCIA.XML");

// A compensation written by hand ("1.500,00", "R$ 1.500,00", "1500"): a
// Brazilian amount, the point grouping thousands and the comma before the
// cents; a lone point before one or two last digits ("1500.50") is the
// decimal point. Nothing when the text holds no amount.
std::optional<Decimal> valorBrasileiro(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("\\d[\\d.,]*"));
    const QRegularExpressionMatch achado = numero.match(texto);
    if (!achado.hasMatch())
        return std::nullopt;
    QString t = achado.captured(0);
    while (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(',')))
        t.chop(1);
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!(t.count(QLatin1Char('.')) == 1 && t.size() - t.indexOf(QLatin1Char('.')) <= 3)) {
        t.remove(QLatin1Char('.'));
    }
    return Decimal::parse(t);
}

// A field of the input packet as text (a number with its decimals).
QString textoDoPacote(const DataPacket& p, int linha, int campo)
{
    if (campo < 0)
        return QString();
    const QVariant valor = p.value(linha, campo);
    if (valor.isNull())
        return QString();
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'f', 6);
    return valor.toString();
}

// The waivers of the packet LDORENUNCIA.XML in the run's folder (its letter
// case as found), numbered by their position. A packet that cannot be read, or
// lacks one of its columns, ends the run with its reason.
TRenuncias renunciasDoPacote(const TContextoRodada& rod)
{
    TRenuncias renuncias;
    renuncias.campoCompensacao = QStringLiteral("COMPENSAÇÃO");
    const QString arquivo = LocalizarArquivoSemCaixa(rod.pastaSaida, PacoteRenuncia);
    // No packet in the folder: no waivers (the fillers) and no compensations.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return renuncias;
    DataPacket pacote;
    try {
        pacote = loadPacketFile(arquivo);
    } catch (const std::exception& e) {
        throw ErroGeracao(QStringLiteral("Não foi possível ler o arquivo das renúncias de receita %1: %2")
                              .arg(arquivo, QString::fromUtf8(e.what())));
    }
    const int vano1 = pacote.fieldIndex(QStringLiteral("vano1"));
    const int tributo = pacote.fieldIndex(QStringLiteral("TRIBUTO"));
    const int compe = pacote.fieldIndex(QStringLiteral("COMPE"));
    for (const auto& [indice, nome] : {std::pair{vano1, "vano1"}, std::pair{tributo, "TRIBUTO"}, std::pair{compe, "COMPE"}})
        if (indice < 0)
            throw ErroGeracao(QStringLiteral("O arquivo das renúncias de receita %1 não tem a coluna \"%2\".")
                                  .arg(arquivo, QString::fromLatin1(nome)));
    for (int i = 0; i < pacote.rowCount(); ++i) {
        TRenuncia w;
        w.sequencia = i + 1;
        w.valor = valor(textoDoPacote(pacote, i, vano1));
        w.tributo = textoDoPacote(pacote, i, tributo);
        const std::optional<Decimal> compensacao = valorBrasileiro(textoDoPacote(pacote, i, compe));
        w.compensacaoVazia = !compensacao;
        w.valorCompensacao = compensacao ? formatado(QStringLiteral("V"), compensacao->toString(2), 2) : valor(QString());
        w.descricaoCompensacao = w.tributo;
        renuncias.linhas << w;
    }
    return renuncias;
}

TRenuncias renuncias(TServicosEscrita& m, const TParametrosAnexosLdo& par)
{
    return par.fonteRenuncia == TFonteRenunciaLdo::PacoteDaPasta ? renunciasDoPacote(m.Rodada()) : renunciasDaTabela(m);
}

// The law reference of the annexes other than the fiscal goals: the checked
// law, or the stored number zero-filled to five (never cut) and its year; no
// law (or a blank number), no reference.
QString leiDoAnexo(TServicosEscrita& m, const TParametrosAnexosLdo& par)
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
std::optional<QString> leiDaMetaFiscal(TServicosEscrita& m, const TParametrosAnexosLdo& par)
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

namespace {

// ---- LDO_AMF_META_FISCAL ----------------------------------------------------

// A row of the fiscal goals: the law's reference, the goal type and the value's type.
void incluirMeta(DataPacket& saida, const TContextoArquivo& arq, int meta, int tipoValor, const QString& quantia)
{
    const int r = saida.appendRow();
    Definir(saida, r, "LEI_Numero", arq.leiLdo);
    Definir(saida, r, "TMF_Codigo", meta);
    Definir(saida, r, "TVMF_Codigo", tipoValor);
    Definir(saida, r, "LAMF_Valor", quantia);
}

TDescricaoArquivo descricaoLdoAmfMetaFiscal(const TParametrosAnexosLdo& par)
{
    TDescricaoArquivo d;
    d.tag = TagMetaFiscal;
    d.campos = LayoutLdoAmfMetaFiscal();
    // Held until the file is saved: the hooks on opening write rows too.
    d.revisaLinhasGravadas = true;
    d.antes = [par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        if (par.lei != TLeiAnexosLdo::Verificada) {
            const std::optional<QString> lei = leiDaMetaFiscal(m, par);
            if (!lei)
                return TSeguimentoArquivo::Descartar;
            m.Arquivo().leiLdo = *lei;
        } else {
            m.Arquivo().leiLdo = LeiLdoVerificada(m);
        }
        return TSeguimentoArquivo::Seguir;
    };

    // The six amounts of the goal line `cod` under each of the goal types; six
    // zeros under each when the exercise has no such line.
    auto metasDaLinha = [&d](int cod, const QList<int>& metas) {
        TConsultaArquivo q;
        q.sql = [](const TContextoRodada& rod, const TContextoArquivo&) -> QString {
            return QStringLiteral("SELECT LM.VCRRA, LM.VCSTA, LM.VCRRB, LM.VCSTB, LM.VCRRC, LM.VCSTC "
                                  "FROM LDO_META LM WHERE LM.ANO = ? AND LM.COD = ?")
                   + rod.FiltraDB(QStringLiteral("LM")) + QStringLiteral(" ORDER BY LM.PK_LDO_META");
        };
        q.parametros = [cod](const TContextoRodada& rod, const TContextoArquivo&) {
            return QVariantList{rod.anoTexto.trimmed(), cod};
        };
        q.filtroEntidade = false;
        q.aoAbrir = [metas](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
            if (m.Geral().Vazia())
                for (const int meta : metas)
                    for (int tipo = 1; tipo <= 6; ++tipo)
                        incluirMeta(saida, arq, meta, tipo, valor(QString()));
            return TSeguimentoArquivo::Seguir;
        };
        q.mapear = [metas](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
            for (const int meta : metas) {
                int tipo = 1;
                for (const char* coluna : {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"})
                    incluirMeta(saida, arq, meta, tipo++, valor(texto(m, coluna)));
            }
        };
        d.consultas << q;
    };
    if (par.metasDaLinhaUm) {
        metasDaLinha(1, {1, 2, 3, 4, 5});
    } else {
        // The goal types and the goal line of the annex each one comes from.
        struct TLinhaMeta
        {
            int meta, cod;
        };
        static const TLinhaMeta linhas[] = {{1, 1}, {2, 8}, {3, 20}, {4, 25}, {5, 24}};
        for (const TLinhaMeta& l : linhas)
            metasDaLinha(l.cod, {l.meta});
    }

    // The goals compared with the three earlier years: the same amounts under
    // every goal type (7 the third year back, 8 the second, 9 the first).
    TConsultaArquivo comparada;
    comparada.sql = [](const TContextoRodada& rod, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT LC.VANO1, LC.VANO2, LC.VANO3 FROM LDO_COMPARADA LC "
                              "WHERE LC.ANO = ? AND LC.COD = ?")
               + rod.FiltraDB(QStringLiteral("LC")) + QStringLiteral(" ORDER BY LC.PK_LDO_COMPARADA");
    };
    comparada.parametros = [par](const TContextoRodada& rod, const TContextoArquivo&) {
        return QVariantList{rod.anoTexto.trimmed(), par.metasDaLinhaUm ? 1 : 8};
    };
    comparada.filtroEntidade = false;
    comparada.aoAbrir = [](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        if (m.Geral().Vazia())
            for (int tipo = 7; tipo <= 9; ++tipo)
                for (int meta = 1; meta <= 5; ++meta)
                    incluirMeta(saida, arq, meta, tipo, valor(QString()));
        return TSeguimentoArquivo::Seguir;
    };
    comparada.mapear = [](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        for (int meta = 1; meta <= 5; ++meta) {
            incluirMeta(saida, arq, meta, 7, valor(texto(m, "VANO3")));
            incluirMeta(saida, arq, meta, 8, valor(texto(m, "VANO2")));
            incluirMeta(saida, arq, meta, 9, valor(texto(m, "VANO1")));
        }
    };
    d.consultas << comparada;
    return d;
}

// ---- LDO_AMF_RENUNCIA_REC_AUMEN_DES -----------------------------------------

TSeguimentoArquivo escreverLdoAmfRenuncia(TServicosEscrita& m, DataPacket& saida, const TParametrosAnexosLdo& par)
{
    const QString lei = leiDoAnexo(m, par);
    auto incluir = [&saida, &lei](int tipo, int seq, const QString& quantia, const QString& descricao) {
        const int r = saida.appendRow();
        Definir(saida, r, "LEI_Numero", lei);
        Definir(saida, r, "LAMFRRAD_Tipo", tipo);
        Definir(saida, r, "LAMFRRAD_NumSequencial", seq);
        Definir(saida, r, "LAMFRRAD_Valor", quantia);
        Definir(saida, r, "LAMFRRAD_Descricao", descricao);
    };
    const TRenuncias r = renuncias(m, par);
    for (const TRenuncia& w : r.linhas)
        incluir(1, w.sequencia, w.valor, w.tributo);
    if (r.linhas.isEmpty())
        incluir(1, 1, valor(QString()), SemInformacao);
    // Expense increases are not kept by the planning module.
    incluir(2, 1, valor(QString()), SemInformacao);
    return TSeguimentoArquivo::Seguir;
}

// ---- LDO_AMF_COMPENSACAO ----------------------------------------------------

TSeguimentoArquivo escreverLdoAmfCompensacao(TServicosEscrita& m, DataPacket& saida, const TParametrosAnexosLdo& par)
{
    const QString lei = leiDoAnexo(m, par);
    // The reference as the waiver file holds it, cut to its field.
    const QString leiGravada = lei.left(CampoDoLeiaute(LayoutLdoAmfRenuncia(), QStringLiteral("LEI_Numero")).width);
    const TRenuncias r = renuncias(m, par);
    if (!r.linhas.isEmpty()) {
        // The waiver file of the run, read once: written just before when both
        // files are selected, else the one an earlier run left in the folder.
        const QStringList chave
            = {QStringLiteral("LEI_Numero"), QStringLiteral("LAMFRRAD_Tipo"), QStringLiteral("LAMFRRAD_NumSequencial")};
        QString motivo;
        try {
            m.CarregarXmlGerado(TagRenuncia);
            for (const QString& campo : chave)
                if (!m.XmlGerado().PossuiCampo(campo))
                    motivo = QStringLiteral("o arquivo não tem o campo \"%1\"").arg(campo);
        } catch (const ErroGeracao& e) {
            motivo = e.mensagem();
        }
        if (!motivo.isEmpty()) {
            m.XmlGerado().Fechar();
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00003"),
                            QStringLiteral("Não foi possível ler o XML LDO_AMF_RENUNCIA_REC_AUMEN_DES para conferir as "
                                           "compensações: ")
                                + motivo,
                            0);
            // Without the waivers to hold them against, the compensations are not
            // sent: no file, not even an empty one, which would tell the court the
            // waivers have no compensation.
            return TSeguimentoArquivo::Descartar;
        }
        // The record the findings name: the law's row, or the waiver's position.
        const int linhaDaLei = par.compensacaoNaLinhaDaLei && LeiLdoAprovada(m) ? 1 : 0;
        int n = 0;
        for (const TRenuncia& w : r.linhas) {
            ++n;
            const int linha = par.compensacaoNaLinhaDaLei ? linhaDaLei : n;
            const int seq = w.sequencia;
            if (m.XmlGerado().Localizar(chave, {leiGravada, QStringLiteral("1"), QString::number(seq)}) < 0) {
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00002"),
                                QStringLiteral("Lançamento não encontrado no XML LDO_AMF_RENUNCIA_REC_AUMEN_DES "
                                               "(Lei/Tipo/NºSeq.: ")
                                    + lei
                                    + (par.compensacaoSequenciaColadaAoTipo ? QStringLiteral("/1") : QStringLiteral("/1/"))
                                    + QString::number(seq) + QLatin1Char(')'),
                                linha);
                continue;
            }
            if (w.compensacaoVazia)
                RegistrarAchado(
                    m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00001"),
                    QStringLiteral("O conteúdo do campo \"%1\" deve ser preenchido ou maior que zero").arg(r.campoCompensacao),
                    linha);
            const int s = saida.appendRow();
            Definir(saida, s, "LEI_Numero", lei);
            Definir(saida, s, "LAMFRRAD_Tipo", 1);
            Definir(saida, s, "LAMFRRAD_NumSequencial", seq);
            Definir(saida, s, "LAMFC_NumSequencial", seq);
            Definir(saida, s, "LAMFC_Valor", w.valorCompensacao);
            Definir(saida, s, "LAMFC_Descricao", w.descricaoCompensacao);
        }
    }
    return TSeguimentoArquivo::Seguir;
}

// ---- LDO_ARF_PASSIVO_RISCOS -------------------------------------------------

// The law of the risks' rows, the types they hold and the rows read.
struct TRiscosDoArquivo
{
    QString lei;
    QSet<int> tipos;
    int linhas = 0;
};

TDescricaoArquivo descricaoLdoArfPassivoRiscos(const TParametrosAnexosLdo& par)
{
    TDescricaoArquivo d;
    d.tag = TagRiscos;
    d.campos = LayoutLdoArfPassivoRiscos();
    d.revisaLinhasGravadas = true;
    auto riscos = std::make_shared<TRiscosDoArquivo>();
    d.antes = [par, riscos](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        *riscos = {leiDoAnexo(m, par), {}};
        return TSeguimentoArquivo::Seguir;
    };
    TConsultaArquivo q;
    q.sql = [](const TContextoRodada& rod, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT A.LEI, A.TIPO, A.PASSIVO, A.VALOR, "
                              "SUBSTRING(A.PROVIDENCIA FROM 1 FOR 255) AS PROVIDENCIA FROM ZOVEV_LDORISCO A")
               + rod.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"))
               + QStringLiteral(" ORDER BY A.TIPO, A.CODIGO, A.PK_ZOVEV_LDORISCO");
    };
    q.filtroEntidade = false;
    q.aoAbrir = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        if (m.Geral().Vazia())
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"),
                            QStringLiteral("LDO Passivo Riscos esta sem lançamento e é necessário."), m.Geral().RecNo());
        return TSeguimentoArquivo::Seguir;
    };
    q.mapear = [riscos](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const QString& lei = riscos->lei;
        QSet<int>& tipos = riscos->tipos;
        const QString tipo = texto(m, "TIPO").trimmed();
        ++riscos->linhas;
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
    };
    d.consultas = {q};
    d.depois = [riscos](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        // Every type the court requires, each as a whole code. The check comes after the rows
        // were walked: its findings name the last row read (0 when there is none).
        for (const int exigido : {1, 2, 3, 4, 5, 6, 7, 8, 99})
            if (!riscos->tipos.contains(exigido))
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"),
                                QStringLiteral("LDO Passivo Riscos esta sem lançamento de TIPO \"")
                                    + QString::number(exigido) + QStringLiteral("\" e é necessário."),
                                riscos->linhas);
        return TSeguimentoArquivo::Seguir;
    };
    return d;
}

// The files without a query: what the hook before the queries writes.
TDescricaoArquivo descricaoSoDoGancho(const QString& tag, const QList<PacketField>& campos, const TParametrosAnexosLdo& par,
                                      TSeguimentoArquivo (*escrever)(TServicosEscrita&, DataPacket&,
                                                                     const TParametrosAnexosLdo&))
{
    TDescricaoArquivo d;
    d.tag = tag;
    d.campos = campos;
    d.antes = [par, escrever](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        return escrever(m, saida, par);
    };
    return d;
}

} // namespace

void RegistrarEscritoresAnexosLdo(TRegistroEscritores& registro, const TParametrosAnexosLdo& parametros)
{
    const TParametrosAnexosLdo anexos = parametros;
    registro.Registrar(QStringLiteral("LDO_AMF_META_FISCAL"), descricaoLdoAmfMetaFiscal(anexos));
    registro.Registrar(QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
                       descricaoSoDoGancho(TagRenuncia, LayoutLdoAmfRenuncia(), anexos, &escreverLdoAmfRenuncia));
    registro.Registrar(QStringLiteral("LDO_AMF_COMPENSACAO"),
                       descricaoSoDoGancho(TagCompensacao, LayoutLdoAmfCompensacao(), anexos, &escreverLdoAmfCompensacao));
    registro.Registrar(QStringLiteral("LDO_ARF_PASSIVO_RISCOS"),
                       [anexos](TServicosEscrita&) { return descricaoLdoArfPassivoRiscos(anexos); });
}
