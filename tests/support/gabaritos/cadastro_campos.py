# The fields of the general register's files (name and width, 'i' an integer) that more than
# one layout year lays out alike, for the years' goldens.
# CADASTRO_GERAL: a person or company of the general register.
CG = [('CG_Identificacao', 20), ('CG_TipoPessoa', 1), ('CG_TipoEmpresa', 'i'), ('CG_Nacionalidade', 1),
      ('CG_Nome', 60), ('CG_Endereco', 50), ('CG_Complemento', 20), ('CG_Bairro', 30), ('CG_CEP', 9),
      ('CG_Fone', 20), ('CG_CelFone', 20), ('CG_Email', 70), ('CG_MicroPequenaEmpresa', 'i'),
      ('CG_OptanteSimplesNacional', 1), ('CG_CodMunicipio', 6), ('CG_InscricaoMunicipal', 20),
      ('CG_InscricaoEstadual', 20)]
# CADASTRO_GERAL_SOCIO: a company's partner.
SOCIO = [('CG_Identificacao', 20), ('CGS_Identificacao', 20), ('CGS_DataJuntaComercial', 10), ('CGS_Nome', 50),
         ('CGS_Nacionalidade', 1)]
